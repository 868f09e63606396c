/*
 * Animates experience gains on two stacked bars: the overlay grows while the bar beneath marks
 * where the gain began. SetXpbarAnimated queues one fill per segment with pauses between, and Fill
 * calls itself for each further bar that a segment crosses. The progress lives in a Run owned by
 * `runs`; the callbacks hold it weakly and quit once it is gone. The returned stop function works
 * on that same Run.
 */
#include "screens/results/XpBarScript.h"

#include <limits>
#include <memory>
#include <utility>

#include "base/math/Color.h"
#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Widget.h"
#include "foundation/SafeInvoke.h"
#include "foundation/flow/ActionQueue.h"
#include "foundation/sound/GorathAudioManager.h"

namespace gorath {

namespace {

constexpr float blendSeconds = 0.5f;
constexpr float soundFadeSeconds = 0.5f;

}  // namespace

/// The state of one animated payout.
struct XpBarScript::Run {
    int level = 0;
    // What is left of the segment's end value, in bars; each fill takes 1 off, so it can go below
    // zero.
    float remaining = 0;
    float start = 0;
    float end = 0;
    Color barColor, overlayColor, startColor;
    // Stops the step in progress; empty between steps and while a level change is being handled.
    StopFunction current;
    XpBarScript::LevelChange onLevelChange;
};

namespace {

const AudioClipData& CountSound() {
    return GorathAudioManager::GetMainMenuAudio().CountUpXp;
}

}  // namespace

void XpBarScript::Describe(Fields<XpBarScript>& fields) {
    fields.Add("_progressBarXP", &XpBarScript::_progressBarXP);
    fields.Add("_progressBarXPOverlay", &XpBarScript::_progressBarXPOverlay);
}
GORATH_REGISTER(XpBarScript);

void XpBarScript::Awake() {
    // Remembered because the animation recolours the overlay, and a later payout would otherwise
    // start from the changed colour.
    overlayTint = _progressBarXPOverlay->foreground->color;
}

void XpBarScript::SetXpbar(float progress) {
    // An empty overlay leaves the plain bar visible at its value.
    _progressBarXPOverlay->SetValue(0);
    _progressBarXP->SetValue(progress);
}

// In each segment x is where the bar starts and y where it ends, counted in bars. With x = 0.4 and
// y = 1.3 it fills from 0.4 to 1, raises the level, then fills from 0 to 0.3.
StopFunction XpBarScript::SetXpbarAnimated(int level, const std::vector<Vector2>& lerpSequences,
                                           LevelChange OnLevelChange, Action<> callback) {
    // Nothing to animate: the callback still runs, at once, and there is nothing to stop.
    if (lerpSequences.empty()) {
        SafeInvoke(callback);
        return {};
    }
    const auto run = std::make_shared<Run>();
    runs.push_back(run);
    run->level = level;
    run->onLevelChange = std::move(OnLevelChange);
    run->barColor = _progressBarXP->foreground->color;
    run->overlayColor = overlayTint.value_or(_progressBarXPOverlay->foreground->color);
    run->startColor = run->overlayColor;
    // The actions hold the run weakly, since `runs` is its owner and the run in turn stores their
    // stop functions.
    const std::weak_ptr<Run> weak = run;

    ActionQueue queue;
    for (std::size_t index = 0; index < lerpSequences.size(); ++index) {
        // The pause goes before every segment but the first, so none follows the last.
        if (index > 0) {
            queue.AddAction([this, weak](Action<> done) {
                const auto run = weak.lock();
                if (!run) return;
                run->current =
                    ExtensionMethods::Delay(this, DELAY_BETWEEN_ANIMATIONS, [weak, done] {
                        if (const auto run = weak.lock()) run->current = {};
                        done();
                    });
            });
        }
        const Vector2 segment = lerpSequences[index];
        queue.AddAction([this, weak, segment, first = index == 0](Action<> done) {
            const auto run = weak.lock();
            if (!run) return;
            run->remaining = segment.y;
            run->start = 0;
            run->end = segment.x;
            // The first segment grows in the bar's own colour, while later ones use the overlay's
            // tint and blend into the bar at their end.
            const Color color = first ? run->barColor : run->overlayColor;
            _progressBarXPOverlay->foreground->color = color;
            run->startColor = color;
            Fill(weak, std::move(done));
        });
    }
    queue.RunSequentially([this, weak, callback = std::move(callback)] {
        // Dropping the run before the callback also ends the stop function's loop, as its weak
        // pointer no longer locks.
        std::erase(runs, weak.lock());
        SafeInvoke(callback);
    });

    return [weak](bool complete) {
        // Emptying the slot before the call lets a completed step store its successor, which the
        // loop then stops too. It returns when no step is running, for example while a level
        // change is still being handled.
        while (const auto run = weak.lock()) {
            if (!run->current) return;
            const StopFunction stop = std::exchange(run->current, {});
            stop(complete);
        }
    };
}

void XpBarScript::SetBoth(float value) {
    _progressBarXP->SetValue(value);
    _progressBarXPOverlay->SetValue(value);
}

// Fills up to the end of one bar, then continues with what remains. When nothing remains it blends
// the colours, if they differ, and ends the segment.
void XpBarScript::Fill(std::weak_ptr<Run> weak, Action<> segmentDone) {
    const auto run = weak.lock();
    if (!run) return;
    if (run->remaining <= 0) {
        if (run->startColor == run->barColor) return segmentDone();
        run->current = ExtensionMethods::Delay(
            this, blendSeconds,
            [this, weak, segmentDone] {
                const auto run = weak.lock();
                if (!run) return;
                run->current = {};
                _progressBarXPOverlay->foreground->color = run->barColor;
                // The bar beneath catches up only now that both have the same colour, so the jump
                // isn't seen.
                _progressBarXP->SetValue(_progressBarXPOverlay->value());
                segmentDone();
            },
            [this, weak](float t) {
                if (const auto run = weak.lock())
                    _progressBarXPOverlay->foreground->color =
                        Color::Lerp(run->startColor, run->barColor, t);
            });
        return;
    }
    const bool reachesLevel = run->remaining >= 1;
    // Carries on from the previous end; a full bar wraps round, as Repeat(1, 1) is 0.
    run->start = Math::Repeat(run->end, 1);
    run->end = reachesLevel ? 1 : run->remaining;
    run->remaining -= 1;
    CountSound().Play();
    SetBoth(run->start);
    const float from = run->start, to = run->end;
    run->current = ExtensionMethods::Delay(
        this, (to - from) * BAR_INCREASE_DURIATION,
        [this, weak, segmentDone, reachesLevel, to] {
            const auto run = weak.lock();
            if (!run) return;
            run->current = {};
            _progressBarXPOverlay->SetValue(to);
            CountSound().Stop(soundFadeSeconds);
            if (!reachesLevel) return Fill(weak, segmentDone);
            // Stays at the largest value, because raising it further would overflow.
            if (run->level != std::numeric_limits<int>::max()) ++run->level;
            // Holds a checked reference because the level-change receiver may call this much
            // later, when the bar may be gone.
            const Action<> carryOn = [self = Ref<XpBarScript>(this), weak, segmentDone] {
                if (!self) return;
                self->SetBoth(0);
                self->Fill(weak, segmentDone);
            };
            // With a receiver the animation waits here until it calls carryOn; if it never does,
            // the segment doesn't end.
            if (run->onLevelChange) return run->onLevelChange(run->level, carryOn);
            carryOn();
        },
        [this, from, to](float t) { _progressBarXPOverlay->SetValue(Math::Lerp(from, to, t)); });
}

}  // namespace gorath
