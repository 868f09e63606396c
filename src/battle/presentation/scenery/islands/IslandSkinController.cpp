#include "battle/presentation/scenery/islands/IslandSkinController.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/figures/GeoSet.h"
#include "battle/presentation/scenery/islands/IslandController.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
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
}

Task IslandSkinController::CoInit(Ref<IslandController> island) {
    islandController = island;
    co_await CoActivateSkin(island->settings.islandSkinID);
}

Task IslandSkinController::CoActivateSkin(int skinID) {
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
    if (hero->isDevGorath) hero = InterfaceStaticData::GetGorathData(standInGorathID);
    for (GeoSet& set : skin.geoSets) {
        set.Dress({hero->referenceName, "Unlit/ColorMultiply", "Island Runtime Material"});
        if (set.isTintable) islandFlashRenderers.push_back(set.renderer);
    }
}

void IslandSkinController::Hide(const IslandSkin& skin) {
    for (const GeoSet& set : skin.geoSets) {
        if (set.renderer != mainSet.renderer) set.renderer->SetEnabled(false);
    }
}

void IslandSkinController::DamageFlash() {
    if (canFlash && !isFlashing) StartTask(CoFlash());
}

Task IslandSkinController::CoFlash() {
    isFlashing = true;
    for (float t = 0; t < 1; t += Time::deltaTime() / flashSeconds) {
        SetFlashColor(Color::Lerp(flashColor, Color::black, t));
        co_await NextFrame();
    }
    SetFlashColor(Color::black);
    isFlashing = false;
}

void IslandSkinController::SetFlashColor(Color color) {
    for (Renderer* part : islandFlashRenderers) {
        if (part) part->material()->SetColor("_FlashColor", color);
    }
}

}  // namespace gorath
