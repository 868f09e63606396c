/*
 * Chooses which skin's parts an island shows, dresses them in the hero's look and fades a flash
 * over them when the village is hit. CoInit binds the island first, since Wear reads the hero from
 * it. CoActivateSkin also rebuilds the list of renderers that DamageFlash later hands out by
 * index, one task per part, with isFlashing shared between them.
 */
#include "battle/presentation/scenery/islands/IslandSkinController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/figures/GeoSet.h"
#include "battle/presentation/scenery/islands/IslandController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"

namespace gorath {
namespace {

constexpr float flashSeconds = 0.15f;
/// Lends a developer's hero its textures.
constexpr int standInGorathID = 2;

}  // namespace

GORATH_REGISTER(IslandSkinController);

void IslandSkinController::Describe(Fields<IslandSkinController>& fields) {
    fields.Base<BaseSkinController>();
    fields.Add("skins", &IslandSkinController::skins);
    fields.Add("mainSet", &IslandSkinController::mainSet);
    fields.Add("defaultGorathID", &IslandSkinController::defaultGorathID);
    fields.Add("flashColor", &IslandSkinController::flashColor);
    fields.Add("canFlash", &IslandSkinController::canFlash);
    fields.Add("defaultShaderPath", &IslandSkinController::defaultShaderPath);
}

void IslandSkinController::Awake() {
    flashColorID = Shader::PropertyToID("_FlashColor");
    shadowColorID = Shader::PropertyToID("_ShadowColor");
}

Task IslandSkinController::CoInit(Ref<IslandController> island) {
    islandController = island;
    co_await CoActivateSkin(island->settings.islandSkinID);
}

// A skin that has the chosen id but is not useable falls through both loops: it is neither hidden
// nor dressed.
Task IslandSkinController::CoActivateSkin(int skinID) {
    // Starts the list afresh, so parts of a skin worn earlier no longer flash.
    islandFlashRenderers = {mainSet.renderer};
    // The others are hidden before the chosen skin is worn, so that a part it shares with another
    // skin is not hidden again after it.
    for (const IslandSkin& skin : skins) {
        if (skin.skinID != skinID) Hide(skin);
    }
    for (IslandSkin& skin : skins) {
        if (skin.skinID == skinID && skin.useable) Wear(skin);
    }
    co_await NextFrame();
}

void IslandSkinController::Wear(IslandSkin& skin) {
    const int gorathID = islandController ? islandController->settings.gorathID : defaultGorathID;
    const GorathData* hero = InterfaceStaticData::GetGorathData(gorathID);
    // Only the textures are borrowed; the island's settings keep the developer hero's own id.
    if (hero->isDevGorath) hero = InterfaceStaticData::GetGorathData(standInGorathID);
    for (GeoSet& set : skin.geoSets) {
        set.Dress({hero->referenceName, "Unlit/ColorMultiply", "Island Runtime Material"});
        if (set.isTintable) islandFlashRenderers.push_back(set.renderer);
    }
}

void IslandSkinController::Hide(const IslandSkin& skin) {
    for (const GeoSet& set : skin.geoSets) {
        // The main set's renderer shows in every skin, so it stays on even if a hidden skin lists
        // it.
        if (set.renderer != mainSet.renderer) set.renderer->SetEnabled(false);
    }
}

void IslandSkinController::DamageFlash() {
    if (isFlashing || !canFlash) return;
    for (int idx = 0; idx < static_cast<int>(islandFlashRenderers.size()); ++idx)
        StartTask(CoFlash(idx, flashSeconds));
    StartTask(ResetFlashState(flashSeconds));
}

// The index is checked again because the list belongs to the controller and can be rebuilt by
// CoActivateSkin. The renderer and its material are then held locally across the frames of the
// fade.
Task IslandSkinController::CoFlash(int idx, float duration) {
    if (idx < 0 || idx >= static_cast<int>(islandFlashRenderers.size())) co_return;
    const Ref<Renderer> part = islandFlashRenderers[idx];
    if (!part) co_return;
    const std::shared_ptr<Material> material = part->material();
    material->SetColor(flashColorID, flashColor);
    isFlashing = true;
    // With frames of 0.05 seconds, t is 0, then about 0.33 and 0.67, and each step lerps closer to
    // black.
    for (float t = 0; t < 1; t += Time::deltaTime() / duration) {
        material->SetColor(flashColorID, Color::Lerp(flashColor, Color::black, t));
        co_await NextFrame();
    }
    // The loop ends without drawing t at 1, so without this line a faint tint would stay on the
    // part.
    material->SetColor(flashColorID, Color::black);
}

// The flag is cleared by one timer rather than by the parts, so the number of renderers does not
// matter.
Task IslandSkinController::ResetFlashState(float delay) {
    // The first delay asked for serves every later flash.
    if (!flashWait) flashWait = delay;
    co_await Seconds(*flashWait);
    isFlashing = false;
}

}  // namespace gorath
