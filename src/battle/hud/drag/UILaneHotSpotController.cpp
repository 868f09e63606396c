/*
 * Fits a HUD zone over one lane, and switches the lane's light and the target marks. Init projects
 * two battlefield anchors onto the HUD and stretches the zone between them. Toggle updates the
 * marks on each call made in a session, but the light and the sound only when the state changes,
 * which wasLastFrame remembers. Marks go to the cannon manager for a cannon spell and to the
 * units' overlays otherwise.
 */
#include "battle/hud/drag/UILaneHotSpotController.h"

#include <cmath>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/units/UIUnitController.h"
#include "battle/hud/village/UICannonManager.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/session/GameSceneController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "foundation/sound/CoreGameAudio.h"
#include "foundation/sound/CoreGameAudioManager.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"

namespace gorath {

void UILaneHotSpotController::Describe(Fields<UILaneHotSpotController>& fields) {
    fields.Base<Component>();
    fields.Add("laneID", &UILaneHotSpotController::laneID);
    fields.Add("target", &UILaneHotSpotController::target);
    fields.Add("color", &UILaneHotSpotController::color);
    fields.Add("image", &UILaneHotSpotController::image);
    fields.Add("alphaCurve", &UILaneHotSpotController::alphaCurve);
}
GORATH_REGISTER(UILaneHotSpotController);

// Taken at creation rather than at start: in developer mode the zones are fitted at once.
void UILaneHotSpotController::Awake() {
    rectTransform = GetComponent<LayoutRect>();
}

void UILaneHotSpotController::Start() {
    if (InterfaceStaticData::isReady()) {
        const float fadeUp = InterfaceStaticData::gameSettings()->hotspotFadeUpDuration;
        laneFadeUpDuration = fadeUp < 0.001f ? 0.01f : fadeUp;
    }
    // wasLastFrame begins as true, so a first call with false gets past the early return and turns
    // the light off. The second call finds it off already and can only reach the cannon
    // crosshairs.
    Toggle(false, PlayerTargetType::None, false);
    Toggle(false, PlayerTargetType::None, true);
}

Vector3 UILaneHotSpotController::WorldToRect(Vector3 worldPostion, const Camera& mainCamera) {
    return PointOnHud(worldPostion, mainCamera).value_or(Vector3::zero);
}

void UILaneHotSpotController::Init(const Transform& topAnchor, const Transform& bottomAnchor) {
    const Camera& camera = *BattleCamera();
    const Vector3 top = WorldToRect(topAnchor.position(), camera);
    const Vector3 bottom = WorldToRect(bottomAnchor.position(), camera);
    // Positions are in world units and the size is in local ones, hence the division: a top at 600
    // and a bottom at 300 with a scale of 0.5 give a height of 600.
    const float height = std::abs(top.y - bottom.y) / transform()->lossyScale().y;

    transform()->SetPosition(top);
    // Moves down half the height from the top anchor, 300 in that example, to bring a centred
    // pivot midway between the anchors.
    transform()->SetLocalPosition(transform()->localPosition() + Vector3{0, -height / 2, 0});
    rectTransform->SetSizeDelta({rectTransform->sizeDelta().x, height});

    topAnchor.gameObject()->SetActive(false);
    bottomAnchor.gameObject()->SetActive(false);
}

void UILaneHotSpotController::Toggle(bool toggleBool, PlayerTargetType playerTarget,
                                     bool cannonSpell) {
    // Runs before the early return, so the marks still follow the targets while the zone stays
    // lit.
    if (GameSceneController::instance()->isInSession)
        MarkTargets(toggleBool, playerTarget, cannonSpell);
    // The exchange stores the new state and yields the old one; when they are equal there is
    // nothing to switch.
    if (std::exchange(wasLastFrame, toggleBool) == toggleBool) return;
    if (toggleBool) CoreGameAudioManager::Play(BattleSounds().orbHoverLane);
    ToggleRenderer(toggleBool);
}

void UILaneHotSpotController::MarkTargets(bool on, PlayerTargetType playerTarget,
                                          bool cannonSpell) const {
    if (cannonSpell)
        return UIGameController::instance()->uiCannonManager()->ToggleCrosshairs(on, laneID);
    const int playerID = PlayerManager::GetLocalPlayer()->playerID();
    for (const UnitController* unit : UnitManager::instance()->GetUnits(
             playerID, playerTarget, laneID, true, true, LaneTargetType::Targeted)) {
        // A unit without an overlay goes unmarked.
        if (unit->uiUnitController) unit->uiUnitController->ToggleCrosshairs(on);
    }
}

void UILaneHotSpotController::ToggleRenderer(bool toggle) {
    target->SetEnabled(toggle);
}

Task UILaneHotSpotController::DoFade(float targetAlpha, float duration) {
    // Here t is the share of the duration that has passed: frames of 0.25 seconds in a fade of 1
    // second evaluate the curve at 0, 0.25, 0.5 and 0.75.
    for (float t = 0; t < 1; t += Time::deltaTime() / duration) {
        target->material()->SetFloat("_Alpha", alphaCurve.Evaluate(t));
        co_await NextFrame();
    }
    // Lands on the asked value, since the loop ends without evaluating the curve at 1.
    target->material()->SetFloat("_Alpha", targetAlpha);
}

}  // namespace gorath
