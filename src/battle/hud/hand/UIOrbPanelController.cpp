/*
 * Manages the card slots of the hand: gives them unit and spell roles, passes an arriving orb to
 * the slot that fits, supplies icons, and slides the panel in and out. Init sets each slot's type
 * and its index within that type, the pair by which SpawnOrb later finds it, and lets LateUpdate
 * start to drive the slots. LoadOrbIcons fills the three icon sets that GetOrbIcon picks from;
 * where the set it needs is absent, the result is null.
 */
#include "battle/hud/hand/UIOrbPanelController.h"

#include <iterator>
#include <string>
#include <utility>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "base/text/Str.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/TextParams.h"
#include "battle/hud/hand/UIOrbSlotController.h"
#include "battle/hud/specials/UISpecialOrbController.h"
#include "battle/match/orbs/Orb.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/config/Globals.h"
#include "foundation/sound/CoreGameAudio.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/orbs/OrbType.h"
#include "gamedata/units/UnitData.h"
#include "ui/framework/assets/AssetsDB.h"
#include "ui/framework/assets/UIOrbIconController.h"

namespace gorath {
namespace {

constexpr Vector2 offScreen{0, -500};
constexpr float slideSeconds = 0.4f;
/// All developers' units share this icon.
constexpr int devUnitIconID = -1;

}  // namespace

void UIOrbPanelController::Describe(Fields<UIOrbPanelController>& fields) {
    fields.Base<Component>();
    fields.Add("uiOrbs", &UIOrbPanelController::uiOrbs);
    fields.Add("specialOrbs", &UIOrbPanelController::specialOrbs);
}
GORATH_REGISTER(UIOrbPanelController);

void UIOrbPanelController::Awake() {
    // Placed off screen at once, so that AnimateIn has somewhere to slide from.
    GetComponent<LayoutRect>()->SetAnchoredPosition(offScreen);
}

void UIOrbPanelController::Init(int numUnitOrbs, int /*numSpellOrbs*/) {
    for (int i = 0; i < std::ssize(uiOrbs); ++i) {
        if (i < numUnitOrbs) {
            uiOrbs[i]->Init(OrbType::Unit, i);
        } else {
            // Spell slots count from zero again: with four unit orbs, slot 4 gets hand index 0.
            uiOrbs[i]->Init(OrbType::Spell, i - numUnitOrbs);
        }
    }
    // Until this point the slots have no role, so LateUpdate leaves them alone.
    isInited = true;
}

Task UIOrbPanelController::LoadOrbIcons() {
    if (Globals::devMode()) co_return;
    const std::string hero = PlayerManager::GetLocalPlayer()->gorathData()->referenceName;
    const Ref<AssetsDB> assets = AssetsDB::Find();
    // The first name is in lower case but the second keeps the hero's spelling: a hero "Abc" gives
    // "abcpack" and "Abc_Icons".
    const auto heroIcons = assets->GetAsset(Str::ToLower(hero) + "pack", hero + "_Icons");

    const std::string ancientsPath = "Core/UI/Orbs/Units/Ancients";
    const std::string spellsPath = "Core/UI/Orbs/Spell/Standard";
    const auto ancients = Resources::LoadAsync<UIOrbIconController>(ancientsPath);
    const auto spells = Resources::LoadAsync<UIOrbIconController>(spellsPath);
    while (!ancients->isDone && !spells->isDone) co_await NextFrame();

    // A load that is still running is finished on the spot.
    const auto finished = [](const auto& request, const std::string& path) {
        return request->isDone ? request->asset : Resources::Load<UIOrbIconController>(path);
    };
    // A hero without icons of its own leaves its unit cards blank, and the other cards as they are.
    if (heroIcons)
        unitOrbIconController = heroIcons.PinOf(heroIcons->GetComponent<UIOrbIconController>());
    ancientOrbIconController = finished(ancients, ancientsPath);
    spellOrbIconController = finished(spells, spellsPath);
}

std::shared_ptr<Sprite> UIOrbPanelController::GetOrbIcon(const Orb& orb) const {
    const int id = orb.orbID();
    // Spell ids and unit ids are looked up in separate sets, so the type has to be settled first.
    if (orb.orbType() == OrbType::Spell)
        return spellOrbIconController ? spellOrbIconController->GetSprite(id) : nullptr;
    if (InterfaceStaticData::GetUnitData(id)->devUnit)
        return unitOrbIconController ? unitOrbIconController->GetSprite(devUnitIconID) : nullptr;
    const std::shared_ptr<Sprite> icon =
        unitOrbIconController ? unitOrbIconController->GetSprite(id) : nullptr;
    // The hero's own icon wins; the ancients are asked only when it has none for this id.
    if (icon || !ancientOrbIconController) return icon;
    return ancientOrbIconController->GetSprite(id);
}

void UIOrbPanelController::ApplyTextParams(const TextParams& tp) {
    for (const auto& slot : uiOrbs) slot->ApplyTextSizeParams(tp);
    for (const auto& orb : specialOrbs) orb->ApplyTextSizeParams(tp);
}

void UIOrbPanelController::SpawnOrb(std::shared_ptr<Orb> orb, int index, double readyTime) {
    // A hidden hand (the developers' mode, a computer playing for the local player) shows nothing,
    // and its slots could not run their arrival.
    if (!gameObject()->activeInHierarchy()) return;
    // The index counts within the orb's type, so type and index together name the slot. With four
    // unit orbs, spell 0 goes to uiOrbs[4].
    for (const auto& slot : uiOrbs) {
        if (slot->orbType == orb->orbType() && slot->handIndex == index)
            return slot->SpawnOrb(std::move(orb), readyTime);
    }
    Log::Error("Cannot GetUIOrb ");
}

void UIOrbPanelController::AnimateIn() {
    // With the object off, SpawnOrb turns orbs away before they reach a slot.
    if (PlayerManager::GetLocalPlayer()->isAI()) return gameObject()->SetActive(false);
    Tween::On(GetComponent<LayoutRect>(), slideSeconds).AnchoredPosition({});
    BattleSounds().orbBarSwooshIn.Play();
}

void UIOrbPanelController::AnimateOut() {
    Tween::On(GetComponent<LayoutRect>(), slideSeconds).AnchoredPosition(offScreen);
}

Vector3 UIOrbPanelController::GetUIOrbPosition(int orbSlotIndex) const {
    // Here the index counts through uiOrbs as a whole, not within a type, and at() throws if it is
    // out of range.
    return uiOrbs.at(orbSlotIndex)->transform()->position();
}

void UIOrbPanelController::LateUpdate() {
    if (!isInited) return;
    for (const auto& slot : uiOrbs) slot->ManualUpdate();
}

}  // namespace gorath
