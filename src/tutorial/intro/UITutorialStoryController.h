#pragma once

#include <vector>

#include "base/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "engine/tween/Ease.h"

namespace gorath {

class CanvasGroup;
class Graphic;
class Image;
class Transform;

/// A short picture story that plays itself from its first frame. Its motions follow the game's
/// time scale.
class UITutorialStoryController : public Component {
public:
    static void Describe(Fields<UITutorialStoryController>& fields);

    virtual void PlayTutorialStory() = 0;

    /// The story has played to its end.
    bool isDone = false;

protected:
    static void SetImageAlpha(Graphic* image, float alpha);
    static void SetImageAlpha(Graphic* image, float alpha, float duration);
    static void SetGroupAlpha(CanvasGroup* group, float alpha);
    static void SetGroupAlpha(CanvasGroup* group, float alpha, float duration);
    static void SetRectRotation(Transform* rect, float z);
    static void SetRectRotation(Transform* rect, float z, float duration, Ease easeType);
    static void SetRectPosition(Transform* rect, Vector3 position);
    static void SetRectPosition(Transform* rect, Vector3 position, float duration, Ease easeType);
    static void SetRectScale(Transform* rect, float scale);
    static void SetRectScale(Transform* rect, float scale, float duration, Ease easeType);

private:
    void Start() override { PlayTutorialStory(); }
};

/// The basics of a battle, in three panels: an orb dragged onto a lane becomes a unit, the unit
/// walks to a cannon and takes it, and the cannon fires at the enemy's village.
class UIBasicsTutorialStoryController : public UITutorialStoryController {
public:
    static void Describe(Fields<UIBasicsTutorialStoryController>& fields);

    void PlayTutorialStory() override;

    /// Seconds of game time from the start to the end.
    static constexpr float storySeconds = 13.28f;

    std::vector<Ref<CanvasGroup>> panels;
    std::vector<Ref<Image>> panelFades;
    Ref<Image> hand;
    Ref<Image> orb;
    Ref<Image> spawnedUnit;
    Ref<Image> walkingUnit;
    Ref<Image> capturingUnit;
    Ref<Image> cannon;
    Ref<Image> villageBackground;
    Ref<Image> village100HP;
    Ref<Image> village71HP;
    Ref<Transform> walkJoint;

    Vector3 handDefaultPositon;
    Vector3 orbDefaultPosition;
    Vector3 walkingUnitDefaultPosition;
    Vector3 villageBackgroundDefaultPosition;
    Vector3 villageHPDefaultPosition;

private:
    Task CoPlayTutorialStory();

    TaskHandle story;
};

}  // namespace gorath
