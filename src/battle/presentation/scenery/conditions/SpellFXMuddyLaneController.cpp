/*
 * Floods one lane with mud, using one animator per lane and a looping squelch. Activate picks the
 * animator by lane id, turns it to face away from the caster and starts it according to its
 * current state. Deactivate fades the sound and lets the mud drain, and a delayed call then
 * returns the effect to its pool.
 */
#include "battle/presentation/scenery/conditions/SpellFXMuddyLaneController.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/render/SwitchAnimator.h"
#include "battle/simulation/lanes/LaneController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/InterfaceStaticData.h"
#include "platform/device/InitDevice.h"

namespace gorath {

namespace {

constexpr int mudSpellID = 1;
constexpr float soundFadeSeconds = 0.5f;
constexpr float outSeconds = 1.5f;

// Null when the spell has no audio, so each caller checks before using it.
const AudioClipData* Squelch() {
    const SpellAudio* sounds = GorathAudioManager::GetSpellAudio(mudSpellID);
    return sounds ? &sounds->sustain : nullptr;
}

}  // namespace

GORATH_REGISTER(SpellFXMuddyLaneController);

void SpellFXMuddyLaneController::Describe(Fields<SpellFXMuddyLaneController>& fields) {
    fields.Base<ISustainVFXController>();
    fields.Add("animators", &SpellFXMuddyLaneController::animators);
    fields.Add("disableOnLowEnd", &SpellFXMuddyLaneController::disableOnLowEnd);
}

void SpellFXMuddyLaneController::Activate(LaneController& lane, PlayerController* sender) {
    if (const AudioClipData* sound = Squelch()) sound->Play(0);
    SetVisible(disableOnLowEnd, InitDevice::isHighEnd());

    // at() throws on a lane id without an animator.
    anim = animators.at(lane.laneID);
    const Vector3 scale = anim->transform()->localScale();
    const bool isLocal = sender && sender->isLocalPlayer();
    // z is set outright rather than negated, so reuse cannot flip it twice. The local player's mud
    // gets 1; an opponent's, or one with a null sender, gets -1 and runs the other way along the
    // lane.
    anim->transform()->SetLocalScale({scale.x, scale.y, isLocal ? 1.0f : -1.0f});
    ToggleAnimator(true);

    // The state is read after the animator is switched on, because ResetPoolable leaves them all
    // off.
    const AnimatorStateInfo state = anim->currentState();
    if (state.IsName("Idle")) {
        anim->Play("LeadIn", 0.0f);
        transform()->SetPosition(Vector3::zero);
    } else if (state.IsTag("Active")) {
        // Mud still flowing on that lane drains first rather than starting over.
        anim->SetTrigger("GoToOut");
    }
}

void SpellFXMuddyLaneController::Deactivate() {
    if (const AudioClipData* sound = Squelch()) sound->Stop(soundFadeSeconds);
    // Goes over all lanes and not just the last one activated. An animator in neither of these two
    // states gets no trigger, so one already draining is not told to drain again.
    for (Animator* animator : animators) {
        const AnimatorStateInfo state = animator->currentState();
        if (state.IsName("Sustain") || state.IsName("LeadIn")) animator->SetTrigger("GoToOut");
    }
    // The 1.5 seconds outlast the 0.5 second sound fade. The final Stop comes before the return,
    // since OnDestroy relies on a pooled effect being silent.
    CallLater("ReturnToPool", outSeconds, [this] {
        if (const AudioClipData* sound = Squelch()) sound->Stop();
        ReturnToPool();
    });
}

void SpellFXMuddyLaneController::ResetPoolable() {
    // Switches off the animators of all lanes, whichever of them was used.
    for (Animator* animator : animators) SwitchAnimator(animator, false);
}

void SpellFXMuddyLaneController::OnApplicationQuit() {
    isApplicationQuitting = true;
}

void SpellFXMuddyLaneController::OnDestroy() {
    // One resting in its pool has already silenced its squelch, and must not cut off another
    // lane's that still plays.
    if (isInPool || isApplicationQuitting) return;
    if (!InterfaceStaticData::isReady()) return;
    if (const AudioClipData* sound = Squelch()) sound->Stop();
}

}  // namespace gorath
