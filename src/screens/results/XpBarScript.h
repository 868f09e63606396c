#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/math/Color.h"
#include "base/math/Vector2.h"
#include "engine/scene/Component.h"
#include "foundation/flow/Delay.h"

namespace gorath {

class ProgressBar;

/// The experience bar: the progress within the present level, and experience paid out across level
/// boundaries.
///
/// A payout segment (x, y) starts at x of the present level and ends at y counted in levels from
/// the start of that same level: 2.25 passes two levels and stops a quarter into the next.
class XpBarScript : public Component {
public:
    static void Describe(Fields<XpBarScript>& fields);

    /// What a level change hands on: the new level, and what lets the bar go on.
    using LevelChange = Action<int, Action<>>;

    static constexpr float BAR_INCREASE_DURIATION = 2;
    static constexpr float DELAY_BETWEEN_ANIMATIONS = 0.5f;

    void SetXpbar(float progress);
    /// Plays the segments in order. The first fills in the bar's colour, later ones in the
    /// overlay's, which then turns into the bar's. The stop function ends the present fill, pause
    /// or blend and those after it, up to the next level change; it is empty when there is nothing
    /// to play, and `callback` has then run already.
    StopFunction SetXpbarAnimated(int level, const std::vector<Vector2>& lerpSequences,
                                  LevelChange OnLevelChange, Action<> callback);

    Ref<ProgressBar> _progressBarXP;
    Ref<ProgressBar> _progressBarXPOverlay;

private:
    struct Run;

    void Awake() override;

    void SetBoth(float value);
    /// One fill of the running segment, and the next, until the segment ends.
    void Fill(std::weak_ptr<Run> weak, Action<> segmentDone);

    /// The overlay's own colour, which every run after the first would otherwise find blended.
    std::optional<Color> overlayTint;
    /// The payouts that are playing.
    std::vector<std::shared_ptr<Run>> runs;
};

}  // namespace gorath
