#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace gorath {

class Image;
class LayoutRect;

/// A hand that shows, again and again, how an orb is dragged from its slot onto a lane. It moves
/// on real time, so it goes on while a story pauses the battle.
class UIHelperHandController : public Component {
public:
    static void Describe(Fields<UIHelperHandController>& fields);

    /// Slots 0 and 1 hold units, 2 and 3 spells. The drag ends 30 units short of the lane's
    /// middle on the local side, or past it on the enemy's.
    void StartAnimation(int orbSlotIndex, int laneID, bool toLocalPlayersField);
    void StopAnimation();
    bool isAnimating() const { return coroutineAnimate.isRunning(); }

    /// Seconds of one round of the drag.
    static constexpr float cycleSeconds = 4.1f;

    /// A wait of real seconds, whatever the battle's time scale.
    static TaskWait WaitForRealSeconds(float time) { return RealSeconds(time); }

    /// The hand's own rectangle, taken when it is created.
    Ref<LayoutRect> rectTransform;
    int orbSlotIndex = 1;
    int laneID = 1;
    bool toLocalPlayersField = true;
    /// Prepared with the hand; the drag keeps fixed times of its own, which its look was made for.
    float animationEaseTime = 0;
    float animationTime = 0;
    float animationDelay = 0;
    Ref<Image> image;

private:
    void Awake() override;
    Task CoAnimate();

    TaskHandle coroutineAnimate;
};

}  // namespace gorath
