#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Action.h"
#include "base/math/Vector3.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpriteWidget.h"

namespace gorath {

struct AncientUnit;
class ClipPlayer;
class ModelInfo;
class UIFollowTargetController;

/// Fits the door scene's cameras to a 4:3 screen and flies the camera in.
class AncientScreenCamFOV : public Component {
public:
    static void Describe(Fields<AncientScreenCamFOV>& fields);
    void DetectAspect();
    void TweenIn();

    std::vector<Ref<Camera>> cams;
    float fovCorrection_4_3 = 7;
    bool autoTween = false;

private:
    void Start() override;
};

/// The door scene's camera rig: the fly-in and the shake when a door breaks.
class UIAncientScreenCam : public Component {
public:
    static void Describe(Fields<UIAncientScreenCam>& fields);
    void TweenInCamera();
    void ImpactShake(float magnitude);

    Ref<AncientScreenCamFOV> camFov;

private:
    void Awake() override;
};

/// One stone door, its chains, cracks and gems, and the ancient unit behind it.
class UIAncientDoorController : public Component {
public:
    static void Describe(Fields<UIAncientDoorController>& fields);

    void ToggleGlows(bool toggle);
    /// Loads the unit's model behind the door; only the first call counts.
    void Init(std::shared_ptr<AncientUnit> unit, bool doorOpen);
    void ShowSelectionAnimation();
    /// Breaks the chains, then the door, and shows the unit; tells how long to wait for it.
    float ExplodeAndReveal();
    void TriggerScreenShake();
    void FlashGemGlow();
    void OnPurchaseComplete(bool purchased);
    /// Waits, then cross-fades the clips to `clipName`.
    Task WaitAndCrossfadeAnimation(Ref<ClipPlayer> anim, std::string clipName, float delay);

    Ref<GameObject> unitAnchor;
    Ref<Animator> door;
    Ref<Animator> chains;
    Ref<Renderer> cracksRenderer;
    Ref<Renderer> doorGlow;
    std::vector<Ref<Renderer>> gemStoneGlows;
    bool doneLoading = false;
    Ref<ModelInfo> ancientUnit;
    std::shared_ptr<AncientUnit> unit;
    Ref<UIAncientScreenCam> cameraController;
    bool isInited = false;

private:
    void Start() override;
    Task CoExplodeAndReveal();
    Task CoFlashGemGlow();
    void Place(ModelInfo* found, bool doorOpen);
    void ShowDoor(bool shown);
};

/// Sits on a door's or chains' own animated object and hands the events of their clips to the door.
class UIAncientDoorAnimationEvents : public Component {
public:
    static void Describe(Fields<UIAncientDoorAnimationEvents>& fields);
    void TriggerScreenShake();
};

/// The select button that floats under an open door's unit.
class UIAncientScreenBuyButtonController : public Component {
public:
    static void Describe(Fields<UIAncientScreenBuyButtonController>& fields);

    void Init(std::shared_ptr<AncientUnit> unit, int doorIndex,
              Action<UIAncientScreenBuyButtonController*> onClick);
    void SetLabels();
    void OnPurchaseComplete(bool wasPurchased);
    void SetClickable(bool clickable) { isClickable = clickable; }
    void OnClick();

    Ref<Label> lblUnitName;
    Ref<Label> lblCurrencyCost;
    Ref<Label> lblIngameCost;
    Ref<Label> lblIngameHP;
    Ref<SpriteWidget> spriteIngameCost;
    Ref<SpriteWidget> spriteHP;
    std::shared_ptr<AncientUnit> ancientUnit;
    Ref<Panel> panel;
    bool showStats = false;
    int index = -1;
    Action<UIAncientScreenBuyButtonController*> clickAction;
    Ref<UIFollowTargetController> followController;
    Vector3 anchorOffset{0, -0.1f, 0};
    bool isClickable = true;

private:
    void Awake() override;
};

}  // namespace gorath
