/*
 * Provides the moving parts of the ancient screen: the camera rig, the doors with their units, and
 * the select buttons. A door loads its model once, reports through doneLoading that the screen may
 * go on, and later plays its reveal or its reaction to the choice as timed tasks. While a door
 * bursts, its clip's event climbs from the animated object to the door and on to the camera, which
 * shakes. A button only shows its unit and passes clicks back to the screen through the action
 * given to Init.
 */
#include "screens/ancients/UIAncientScreenParts.h"

#include <cmath>
#include <string>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "gamedata/units/AncientUnit.h"
#include "screens/ancients/UIAncientScreenController.h"
#include "screens/lobby/LobbyServices.h"
#include "service/model/LocalPlayer.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/widgets/UIFollowTargetController.h"

namespace gorath {
namespace {

constexpr const char* modelShader = "Shaders/UnlitColorMultiplyRimLight";
// Has to stay above unitShownAt, since the screen waits this long before it brings the button;
// with less, the button could appear before its unit.
constexpr float revealWait = 5;
constexpr float doorBreaksAt = 2;
// Measured from the start of the reveal, like doorBreaksAt, so the second wait is 2.966 - 2 =
// 0.966 s.
constexpr float unitShownAt = 2.966f;
constexpr float flashSeconds = 0.8f;
const Vector2 glowRest{-1, 0};
const Vector2 glowLit{-0.11f, 0};

const MainMenuAudio& Sounds() {
    return GorathAudioManager::GetMainMenuAudio();
}

void PlayIdle(ModelInfo& model) {
    // A player that starts by itself is left alone.
    if (model.animation && !model.animation->playAutomatically) model.animation->Play("idle");
}

}  // namespace

void AncientScreenCamFOV::Describe(Fields<AncientScreenCamFOV>& fields) {
    fields.Add("cams", &AncientScreenCamFOV::cams);
    fields.Add("fovCorrection_4_3", &AncientScreenCamFOV::fovCorrection_4_3);
    fields.Add("autoTween", &AncientScreenCamFOV::autoTween);
}
GORATH_REGISTER(AncientScreenCamFOV);

void AncientScreenCamFOV::Start() {
    DetectAspect();
    if (autoTween) TweenIn();
}

// Widens the view on 4:3 screens only. The ratio is rounded to two decimals, so 1024 x 768 gives
// 1.33 and matches, while 1920 x 1080 gives 1.78 and does not. The tolerance absorbs float error.
void AncientScreenCamFOV::DetectAspect() {
    if (Screen::height() <= 0) return;
    const float ratio = std::round(static_cast<float>(Screen::width()) /
                                   static_cast<float>(Screen::height()) * 100.0f) /
                        100.0f;
    if (std::abs(ratio - 1.33f) > 0.001f) return;
    for (const Ref<Camera>& cam : cams) {
        // Added to the present value, so each further call would widen the view again; Start makes
        // the one call.
        if (cam) cam->fieldOfView += fovCorrection_4_3;
    }
}

// Glides from wherever the rig stands to its local origin, so the starting offset comes from its
// placement in the scene.
void AncientScreenCamFOV::TweenIn() {
    Tween::On(transform(), 2.5f).LocalPosition({}).Eased(Ease::ExpoOut);
}

void UIAncientScreenCam::Describe(Fields<UIAncientScreenCam>& fields) {
    fields.Add("camFov", &UIAncientScreenCam::camFov);
}
GORATH_REGISTER(UIAncientScreenCam);

void UIAncientScreenCam::Awake() {
    if (!camFov) camFov = gameObject()->GetComponentInChildren<AncientScreenCamFOV>();
}

void UIAncientScreenCam::TweenInCamera() {
    if (camFov) camFov->TweenIn();
}

// Shakes this object's own position, while TweenIn moves the object carrying the
// AncientScreenCamFOV. As long as these are two objects, a shake does not disturb the glide.
void UIAncientScreenCam::ImpactShake(float magnitude) {
    Tween::On(transform(), 1)
        .ShakeLocalPosition({magnitude, magnitude, magnitude})
        .Eased(Ease::ExpoOut);
}

void UIAncientDoorController::Describe(Fields<UIAncientDoorController>& fields) {
    fields.Add("unitAnchor", &UIAncientDoorController::unitAnchor);
    fields.Add("door", &UIAncientDoorController::door);
    fields.Add("chains", &UIAncientDoorController::chains);
    fields.Add("cracksRenderer", &UIAncientDoorController::cracksRenderer);
    fields.Add("doorGlow", &UIAncientDoorController::doorGlow);
    fields.Add("gemStoneGlows", &UIAncientDoorController::gemStoneGlows);
    fields.Operation("TriggerScreenShake", &UIAncientDoorController::TriggerScreenShake);
}
GORATH_REGISTER(UIAncientDoorController);

// Puts cracks and glows into their hidden state. The cracks' alpha is set to 0 here because the
// reveal fades it up from whatever it finds.
void UIAncientDoorController::Start() {
    cameraController = FindComponent<UIAncientScreenCam>();
    if (cracksRenderer) {
        cracksRenderer->material()->SetFloat("_Alpha", 0);
        cracksRenderer->SetEnabled(false);
    }
    ToggleGlows(false);
}

void UIAncientDoorController::ToggleGlows(bool toggle) {
    for (const Ref<Renderer>& glow : gemStoneGlows) {
        if (!glow) continue;
        // Reset on each toggle, so that the next sweep starts from rest even if the last one ended
        // lit.
        glow->material()->SetTextureOffset("_MainTex", glowRest);
        glow->SetEnabled(toggle);
    }
}

void UIAncientDoorController::ShowDoor(bool shown) {
    if (door) door->gameObject()->SetActive(shown);
    if (chains) chains->gameObject()->SetActive(shown);
}

// Works once per door; a later call is ignored, even with another unit or open state. Each way
// through must end in settle, because the screen stays covered until doneLoading is set. Running
// settle twice leaves the same state.
void UIAncientDoorController::Init(std::shared_ptr<AncientUnit> ancient, bool doorOpen) {
    if (isInited) return;
    isInited = true;
    unit = std::move(ancient);
    const auto settle = [this, doorOpen] {
        ShowDoor(!doorOpen);
        doneLoading = true;
    };
    if (!unit) return settle();
    const GorathData& hero =
        *GameManager::PlayerProfile().Model->SelectedGorath->Gorath->gorathData;
    const UnitData& unitData = *unit->unitData;
    const auto start = [this, &hero, &unitData, doorOpen, settle](
                           VAssetManager& assets, const std::shared_ptr<bool>& arrived) {
        assets.GetGorath3dUnitsAsync(hero, unitData,
                                     [this, doorOpen, settle, arrived](ModelInfo* found) {
                                         *arrived = true;
                                         // Placed before settling, so the model exists by the time
                                         // the screen goes on to a reveal.
                                         Place(found, doorOpen);
                                         settle();
                                     });
    };
    // Without its model the door still settles, so that the screen goes on.
    lobby::GetAssetsOr(start, settle);
}

// A null model leaves ancientUnit empty, which the later steps check for. Without an anchor the
// unit stays where it lands under the door.
void UIAncientDoorController::Place(ModelInfo* found, bool doorOpen) {
    if (!found) return;
    const Ref<GameObject> model = Instantiate(found->gameObject().get(), transform());
    // On the door's layer, so that whatever draws the door scene draws the unit with it.
    ExtensionMethods::SetLayerRecursively(model.get(), gameObject()->layer());
    if (unitAnchor) {
        model->transform()->SetPosition(unitAnchor->transform()->position());
        model->transform()->SetRotation(unitAnchor->transform()->rotation());
    }
    ancientUnit = model->GetComponent<ModelInfo>();
    ancientUnit->InitForUI(Shader::Find(modelShader));
    PlayIdle(*ancientUnit);
    model->transform()->SetLocalScale(Vector3::one * ancientUnit->menuScaleFactor);
    // Behind a closed door the unit stays inactive until CoExplodeAndReveal shows it and starts
    // its idle clip again.
    model->SetActive(doorOpen);
}

// Returns at once with the time the caller should wait; the reveal itself runs on as a task.
float UIAncientDoorController::ExplodeAndReveal() {
    StartTask(CoExplodeAndReveal());
    return revealWait;
}

// Chains and cracks go at 0 s, the door and the glow at 2 s, and the unit appears at 2.966 s. The
// glow is back at rest at 2 + 1.2 + 0.8 = 4 s, still within the 5 s the screen waits. A door
// without a model plays everything but the last step.
Task UIAncientDoorController::CoExplodeAndReveal() {
    ShowDoor(true);
    if (door) door->SetEnabled(true);
    if (chains) {
        chains->SetEnabled(true);
        chains->SetTrigger("explode");
    }
    if (cracksRenderer) {
        cracksRenderer->SetEnabled(true);
        Tween::On(cracksRenderer->material(), 0.4f).Float("_Alpha", 1).Eased(Ease::ExpoIn);
    }
    Sounds().ancientScreenChainsUnlock.Play();
    co_await Seconds(doorBreaksAt);
    // The door's clip shakes the camera as it bursts, and leaves nothing of it or the chains.
    Sounds().ancientScreenDoorUnlock.Play();
    if (door) door->SetTrigger("explode");
    FlashGemGlow();
    co_await Seconds(unitShownAt - doorBreaksAt);
    if (!ancientUnit) co_return;
    ancientUnit->gameObject()->SetActive(true);
    PlayIdle(*ancientUnit);
}

void UIAncientDoorController::TriggerScreenShake() {
    if (cameraController) cameraController->ImpactShake(0.1f);
}

void UIAncientDoorController::FlashGemGlow() {
    StartTask(CoFlashGemGlow());
}

Task UIAncientDoorController::CoFlashGemGlow() {
    ToggleGlows(true);
    for (const Ref<Renderer>& glow : gemStoneGlows) {
        if (glow) Tween::On(glow->material(), 1.5f * flashSeconds).MainTextureOffset(glowLit);
    }
    // The sweep to the lit offset must finish before the return begins, or two tweens would drive
    // the same offset. The renderers stay enabled afterwards.
    co_await Seconds(1.5f * flashSeconds);
    for (const Ref<Renderer>& glow : gemStoneGlows) {
        if (!glow) continue;
        Tween::On(glow->material(), flashSeconds).MainTextureOffset(glowRest).Eased(Ease::ExpoOut);
    }
}

// Unlike the flash, this sweep has no way back, so the chosen door stays lit until the screen
// leaves.
void UIAncientDoorController::ShowSelectionAnimation() {
    ToggleGlows(true);
    for (const Ref<Renderer>& glow : gemStoneGlows) {
        if (!glow) continue;
        Tween::On(glow->material(), flashSeconds).MainTextureOffset(glowLit).Eased(Ease::ExpoOut);
    }
}

// The chosen unit attacks once and returns to idle, while the others are dimmed. A door without a
// model does neither.
void UIAncientDoorController::OnPurchaseComplete(bool purchased) {
    if (!ancientUnit) return;
    if (purchased) {
        const Ref<ClipPlayer> clips = ancientUnit->animation;
        if (!clips) return;
        float attackLength = 0;
        if (ClipState* attack = clips->FindState("attack")) {
            // At half speed the clip takes twice its length, hence the doubled wait below: a 1.5 s
            // attack is given 3 s. Without an attack state the length stays 0 and idle follows
            // with no wait.
            attack->speed = 0.5f;
            attackLength = attack->length();
        }
        clips->CrossFade("attack", 0.3f);
        StartTask(WaitAndCrossfadeAnimation(clips, "idle", 2 * attackLength));
        return;
    }
    for (const Ref<Renderer>& mesh :
         ancientUnit->gameObject()->GetComponentsInChildren<Renderer>()) {
        Tween::On(mesh->material(), 0.8f)
            .Tint("_ShadowColor", Color{0.33f, 0.33f, 0.33f, 1})
            .Eased(Ease::ExpoOut);
        Tween::On(mesh->material(), 0.8f).Float("_intensity", 0).Eased(Ease::ExpoOut);
    }
    if (doorGlow) Tween::On(doorGlow->material(), 0.8f).Float("_Alpha", 0).Eased(Ease::ExpoOut);
}

// The name is taken by value because the task outlives the call that started it; a reference to
// the caller's temporary string would dangle after the wait.
Task UIAncientDoorController::WaitAndCrossfadeAnimation(Ref<ClipPlayer> anim, std::string clipName,
                                                        float delay) {
    co_await Seconds(delay);
    // The player may have gone during the wait.
    if (anim) anim->CrossFade(clipName, 0.8f);
}

void UIAncientDoorAnimationEvents::Describe(Fields<UIAncientDoorAnimationEvents>& fields) {
    fields.Operation("TriggerScreenShake", &UIAncientDoorAnimationEvents::TriggerScreenShake);
}
GORATH_REGISTER(UIAncientDoorAnimationEvents);

// Stands on the animated object below the door and hands the call up to the nearest door above it.
void UIAncientDoorAnimationEvents::TriggerScreenShake() {
    if (const Ref<UIAncientDoorController> owner = GetComponentInParent<UIAncientDoorController>())
        owner->TriggerScreenShake();
}

void UIAncientScreenBuyButtonController::Describe(
    Fields<UIAncientScreenBuyButtonController>& fields) {
    fields.Add("lblUnitName", &UIAncientScreenBuyButtonController::lblUnitName);
    fields.Add("lblCurrencyCost", &UIAncientScreenBuyButtonController::lblCurrencyCost);
    fields.Add("lblIngameCost", &UIAncientScreenBuyButtonController::lblIngameCost);
    fields.Add("lblIngameHP", &UIAncientScreenBuyButtonController::lblIngameHP);
    fields.Add("spriteIngameCost", &UIAncientScreenBuyButtonController::spriteIngameCost);
    fields.Add("spriteHP", &UIAncientScreenBuyButtonController::spriteHP);
    fields.Add("panel", &UIAncientScreenBuyButtonController::panel);
    fields.Add("showStats", &UIAncientScreenBuyButtonController::showStats);
}
GORATH_REGISTER(UIAncientScreenBuyButtonController);

void UIAncientScreenBuyButtonController::Awake() {
    followController = GetComponent<UIFollowTargetController>();
}

void UIAncientScreenBuyButtonController::Init(std::shared_ptr<AncientUnit> unit, int doorIndex,
                                              Action<UIAncientScreenBuyButtonController*> onClick) {
    Sounds().ancientScreenButtonAppear.Play();
    index = doorIndex;
    // Set before SetLabels, which reads the unit from here.
    ancientUnit = std::move(unit);
    const Ref<UIAncientScreenController> screen = FindComponent<UIAncientScreenController>();
    const Ref<AncientScreenCamFOV> rig = FindComponent<AncientScreenCamFOV>();
    const Ref<Camera> camera = rig ? rig->GetComponent<Camera>() : nullptr;
    // A door scene drawn among the widgets has no camera of its own; there the button keeps the
    // place its container gives it under the door.
    if (followController && screen && camera && index >= 0 && index < std::ssize(screen->doors) &&
        screen->doors[index]->unitAnchor) {
        followController->Init(screen->doors[index]->unitAnchor->transform().get(), anchorOffset,
                               camera.get());
    }
    SetLabels();
    clickAction = std::move(onClick);
}

// Without a unit the texts keep what the prefab gives them.
void UIAncientScreenBuyButtonController::SetLabels() {
    if (!ancientUnit) return;
    const UnitData& unit = *ancientUnit->unitData;
    if (lblUnitName) lblUnitName->text = unit.localizedName();
    if (lblCurrencyCost) lblCurrencyCost->text = Strings::Get("ANCIENT_UNIT_SCREEN_SELECT_UNIT");
    if (showStats) {
        if (lblIngameCost) lblIngameCost->text = std::to_string(unit.orbCost());
        if (lblIngameHP) {
            lblIngameHP->text =
                ToText(unit.GetStatValueBasedOnLevel(0, DestructibleStatType::Health));
        }
        return;
    }
    // Only these components are disabled, not their objects, so the name and the select text stay
    // visible.
    for (const Ref<Component>& part : std::initializer_list<Ref<Component>>{
             lblIngameCost, lblIngameHP, spriteIngameCost, spriteHP}) {
        if (part) part->SetEnabled(false);
    }
}

// The argument is ignored: the chosen unit's button fades out like the rest.
void UIAncientScreenBuyButtonController::OnPurchaseComplete(bool) {
    isClickable = false;
    if (panel) Tween::On(panel, 0.4f).Alpha(0).Eased(Ease::ExpoOut);
}

void UIAncientScreenBuyButtonController::OnClick() {
    // Stays silent until Init has supplied the action, and again once a choice has switched the
    // button off.
    if (isClickable && clickAction) clickAction(this);
}

}  // namespace gorath
