/*
 * Plays a three-panel picture story as one timed task. CoPlayTutorialStory records the rest
 * positions, hides what comes later, and then alternates between starting tweens and waiting. The
 * tweens run beside the task, so the waits alone decide what overlaps and what follows. Parts that
 * are not assigned are passed on as null and skipped, while the timing stays the same.
 */
#include "base/reflect/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "tutorial/intro/UITutorialStoryController.h"

namespace gorath {
namespace {

// Null for a missing image, which the SetRect helpers accept and ignore.
Transform* RectOf(const Ref<Image>& image) {
    return image ? image->transform().get() : nullptr;
}

Vector3 StartOf(const Ref<Image>& image) {
    return image ? image->transform()->localPosition() : Vector3{};
}

}  // namespace

void UIBasicsTutorialStoryController::Describe(Fields<UIBasicsTutorialStoryController>& fields) {
    using B = UIBasicsTutorialStoryController;
    fields.Base<UITutorialStoryController>();
    fields.Add("panels", &B::panels);
    fields.Add("panelFades", &B::panelFades);
    fields.Add("hand", &B::hand);
    fields.Add("orb", &B::orb);
    fields.Add("spawnedUnit", &B::spawnedUnit);
    fields.Add("walkingUnit", &B::walkingUnit);
    fields.Add("capturingUnit", &B::capturingUnit);
    fields.Add("cannon", &B::cannon);
    fields.Add("villageBackground", &B::villageBackground);
    fields.Add("village100HP", &B::village100HP);
    fields.Add("village71HP", &B::village71HP);
    fields.Add("walkJoint", &B::walkJoint);
}
GORATH_REGISTER(UIBasicsTutorialStoryController);

// Stops a running story first, so that two tasks never drive the same pictures.
void UIBasicsTutorialStoryController::PlayTutorialStory() {
    story.Stop();
    story = StartTask(CoPlayTutorialStory());
}

Task UIBasicsTutorialStoryController::CoPlayTutorialStory() {
    // A list shorter than the story expects gives null here instead of an access past its end.
    const auto panel = [this](std::size_t i) {
        return i < panels.size() ? panels[i].get() : nullptr;
    };
    const auto fade = [this](std::size_t i) {
        return i < panelFades.size() ? panelFades[i].get() : nullptr;
    };
    Transform* const handRect = RectOf(hand);
    Transform* const orbRect = RectOf(orb);

    // 0: the first panel, with everything that comes later out of sight.
    handDefaultPositon = StartOf(hand);
    // Rest positions are read before anything moves, since the later steps are offsets from them.
    orbDefaultPosition = StartOf(orb);
    walkingUnitDefaultPosition = StartOf(walkingUnit);
    villageBackgroundDefaultPosition = StartOf(villageBackground);
    villageHPDefaultPosition = StartOf(village100HP);
    for (const Ref<CanvasGroup>& each : panels) SetGroupAlpha(each.get(), 0);
    for (const Ref<Image>& each : panelFades) SetImageAlpha(each.get(), 0);
    // The orb is not in this list, as the hand has to find it on the first panel.
    for (const Ref<Image>& each :
         {hand, spawnedUnit, walkingUnit, capturingUnit, village100HP, village71HP}) {
        SetImageAlpha(each.get(), 0);
    }
    SetGroupAlpha(panel(0), 1, 0.5f);
    co_await Seconds(1.5f);

    // 1 to 7: the hand presses on the orb, drags it up onto the lane and lets go.
    SetImageAlpha(hand.get(), 1, 0.1f);
    SetRectRotation(handRect, -20, 0.5f, Ease::SineOut);
    // Placed at once 80 below its rest height, the hand then rises to 30 below it.
    SetRectPosition(handRect, handDefaultPositon + Vector3{30, -80, 0});
    SetRectPosition(handRect, handDefaultPositon + Vector3{30, -30, 0}, 0.5f, Ease::ExpoOut);
    SetRectScale(handRect, 1.3f, 0.5f, Ease::ExpoOut);
    co_await Seconds(0.5f);
    SetRectRotation(handRect, 0, 0.4f, Ease::BackInOut);
    SetRectPosition(handRect, handDefaultPositon, 0.4f, Ease::BackInOut);
    SetRectScale(handRect, 1, 0.4f, Ease::BackInOut);
    // Shorter than the 0.4 s press, so the orb reacts while the hand is still moving. With the
    // next 0.2 s the press has ended before the drag begins.
    co_await Seconds(0.28f);
    SetRectScale(orbRect, 1.1f);
    SetRectScale(orbRect, 1, 0.3f, Ease::BackIn);
    co_await Seconds(0.2f);
    // Orb and hand share the same offset, duration and ease, which keeps them together during the
    // drag.
    SetRectPosition(orbRect, orbDefaultPosition + Vector3{-5, 150, 0}, 0.6f, Ease::SineInOut);
    SetRectPosition(handRect, handDefaultPositon + Vector3{-5, 150, 0}, 0.6f, Ease::SineInOut);
    co_await Seconds(0.6f);
    SetRectRotation(handRect, -20, 0.2f, Ease::Linear);
    SetRectPosition(handRect, handDefaultPositon + Vector3{20, 180, 0}, 0.2f, Ease::Linear);
    // Half of the 0.2 s lift; the 0.1 s fade that follows ends along with it.
    co_await Seconds(0.1f);
    SetImageAlpha(hand.get(), 0, 0.1f);
    co_await Seconds(0.25f);
    SetImageAlpha(orb.get(), 0, 0.3f);
    SetRectScale(orbRect, 0.5f, 0.3f, Ease::BackIn);
    // The orb's fade and shrink take 0.3 s, so the unit begins to appear halfway through them.
    co_await Seconds(0.15f);

    // 8: the unit comes into play.
    SetRectScale(RectOf(spawnedUnit), 0.5f);
    SetImageAlpha(spawnedUnit.get(), 1, 0.5f);
    SetRectScale(RectOf(spawnedUnit), 1, 0.3f, Ease::BackOut);
    co_await Seconds(1.5f);

    // 9 to 13: the second panel; the unit walks up to the cannon, takes it and turns it.
    SetImageAlpha(fade(0), 0.7f, 0.3f);
    SetGroupAlpha(panel(1), 1, 0.5f);
    co_await Seconds(0.5f);
    SetRectPosition(RectOf(walkingUnit), walkingUnitDefaultPosition - Vector3{100, 0, 0});
    SetRectPosition(RectOf(walkingUnit), walkingUnitDefaultPosition, 1, Ease::Linear);
    SetImageAlpha(walkingUnit.get(), 1, 0.2f);
    if (walkJoint) {
        // This tween has no end of its own; it is killed below once the one-second walk is over.
        Tween::On(walkJoint, 0.1f)
            .LocalPosition({0, 10, 0})
            .Eased(Ease::SineOut)
            .Endless(LoopType::PingPong);
    }
    co_await Seconds(1);
    if (walkJoint) Tween::KillAll(walkJoint);
    co_await Seconds(0.4f);
    SetImageAlpha(walkingUnit.get(), 0, 0.3f);
    SetImageAlpha(capturingUnit.get(), 1, 0.3f);
    co_await Seconds(0.5f);
    SetRectRotation(RectOf(cannon), -48, 1.3f, Ease::BackOut);
    // Leaves the cannon at rest for 0.5 s after its 1.3 s turn.
    co_await Seconds(1.8f);

    // 14 to 17: the third panel; the shot shakes it and the village loses health.
    SetImageAlpha(fade(1), 0.7f, 0.3f);
    SetGroupAlpha(panel(2), 1, 0.5f);
    co_await Seconds(1);
    if (CanvasGroup* third = panel(2)) {
        Tween::On(third->transform(), 0.5f).ShakeLocalPosition({10, 10, 10});
    }
    // Waits out the shake, which lasts just as long, before the health picture drops in from 200
    // above.
    co_await Seconds(0.5f);
    SetRectPosition(RectOf(village100HP), villageHPDefaultPosition + Vector3{0, 200, 0});
    SetRectPosition(RectOf(village100HP), villageHPDefaultPosition, 0.3f, Ease::SineOut);
    SetImageAlpha(village100HP.get(), 1);
    SetImageAlpha(fade(2), 0.5f, 0.3f);
    SetRectPosition(RectOf(villageBackground), villageBackgroundDefaultPosition - Vector3{0, 20, 0},
                    0.3f, Ease::SineOut);
    co_await Seconds(1);
    // Fades in while the 100HP picture stays opaque; that one is removed at the end, long after
    // this 0.3 s fade.
    SetImageAlpha(village71HP.get(), 1, 0.3f);
    co_await Seconds(1.5f);

    // 18: the end.
    SetImageAlpha(village100HP.get(), 0);
    // Set only when every wait has passed. They add up to 5.08 s for the first panel, 4.2 s for
    // the second and 4 s for the third, which is the 13.28 of storySeconds; a changed wait needs
    // that constant changed too.
    isDone = true;
}

}  // namespace gorath
