/*
 * Passes events of the match on to the HUD parts that show them. Each method finds its target
 * through a singleton at the time of the call, so the HUD must be loaded before the match reports
 * anything. Nothing is returned or stored here.
 */
#include "battle/hud/InterfaceIngameUI.h"

#include "battle/hud/HudTools.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/hand/UIOrbPanelController.h"
#include "battle/hud/mana/UIManaBarController.h"
#include "battle/hud/specials/UISpecialOrbController.h"
#include "battle/hud/village/UIPizzaHPController.h"
#include "battle/hud/village/UIVillageDamageEffectController.h"
#include "battle/hud/village/VillageHUDController.h"
#include "battle/match/orbs/Orb.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/GameObjectPoolController.h"

namespace gorath {

void InterfaceIngameUI::SpawnOrbInOrbPanel(const std::shared_ptr<Orb>& orb, int index,
                                           double readyTime) {
    // The orb is passed on as a shared pointer, so the panel can share ownership if it needs the
    // orb beyond this call.
    UIOrbPanelController::instance()->SpawnOrb(orb, index, readyTime);
}

void InterfaceIngameUI::CoolDownManaButton(double readyTime, int count, bool updateCharges) {
    // Both special buttons are the same type of controller and differ only in which one the HUD
    // root holds, so a change to CoolDown affects both.
    UIGameController::instance()->manaPotionButton->CoolDown(readyTime, count, updateCharges);
}

void InterfaceIngameUI::CoolDownGorathPowerButton(double readyTime, int count, bool updateCharges) {
    UIGameController::instance()->gorathPowerButton->CoolDown(readyTime, count, updateCharges);
}

void InterfaceIngameUI::SetVillageHealthBar(int health, int /*maxHealth*/, bool isLocalPlayer,
                                            bool isInit) {
    // The bar receives the current health alone; the maximum is not passed on.
    UIPizzaHPController::instance()->SetHP(health, isLocalPlayer, isInit);
}

void InterfaceIngameUI::ShowVillageHitMarker(bool isLocal, int laneID, int damage) {
    const Ref<VillageHUDController> villages = VillageHUDController::instance();
    // Each hit borrows its own marker, so several can show at once. The pool must hold objects of
    // this controller type, as Borrow casts to a reference and throws std::bad_cast on a mismatch.
    // Init comes after the marker has been placed under the village HUD.
    Borrow<UIVillageDamageEffectController>(*villages->villageDamagePool, villages->transform())
        ->Init(isLocal, laneID, damage);
}

void InterfaceIngameUI::ActivateManaCrystal() {
    // The crystal has no view of its own here; it shows as a boost on the mana bar.
    UIManaBarController::instance()->ActivateManaBoost();
}

}  // namespace gorath
