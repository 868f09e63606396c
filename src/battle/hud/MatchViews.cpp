/*
 * Lets the match set off its visuals through the MatchLooks interface, without depending on the
 * HUD and scenery classes that draw them. UseMatchViews installs one implementation, and from then
 * on calls on the interface land here. Hand and charge events go mostly through InterfaceIngameUI
 * or the HUD root, and spell and ending effects go to the scenery. The adapter keeps no state, so
 * the parts it reaches must exist when a call arrives.
 */
#include "battle/hud/MatchViews.h"

#include "battle/hud/InterfaceIngameUI.h"
#include "battle/hud/UIGameController.h"
#include "battle/hud/emotes/UIEmotesPanelController.h"
#include "battle/hud/hand/UIOrbPanelController.h"
#include "battle/hud/specials/UISpecialOrbController.h"
#include "battle/hud/units/UIUnitController.h"
#include "battle/match/session/MatchLooks.h"
#include "battle/presentation/scenery/conditions/UnitVFXController.h"
#include "battle/presentation/scenery/heroes/GorathManager.h"
#include "battle/presentation/scenery/islands/IslandManager.h"
#include "battle/presentation/scenery/spells/VisualEffectsManager.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/scene/GameObject.h"

namespace gorath {
namespace {

// Final and hidden in the unnamed namespace: other code can reach it only as a MatchLooks.
class MatchViews final : public MatchLooks {
public:
    void InitHand(int numUnitOrbs, int numSpellOrbs) override {
        UIOrbPanelController::instance()->Init(numUnitOrbs, numSpellOrbs);
    }

    void HideHand() override {
        const Ref<UIGameController> hud = UIGameController::instance();
        // Whole game objects are switched off, not animated out as at the end of a match. The two
        // special buttons are switched off separately from the orb panel.
        UIOrbPanelController::instance()->gameObject()->SetActive(false);
        hud->manaPotionButton->gameObject()->SetActive(false);
        hud->gorathPowerButton->gameObject()->SetActive(false);
    }

    void ShowOrbInHand(const std::shared_ptr<Orb>& orb, int handIndex, double readyTime) override {
        // Takes the same path as other callers of InterfaceIngameUI, so a change there also
        // changes what the match shows.
        InterfaceIngameUI::SpawnOrbInOrbPanel(orb, handIndex, readyTime);
    }

    void CoolDownManaButton(double readyTime, int count, bool updateCharges) override {
        InterfaceIngameUI::CoolDownManaButton(readyTime, count, updateCharges);
    }

    void CoolDownGorathPowerButton(double readyTime, int count, bool updateCharges) override {
        InterfaceIngameUI::CoolDownGorathPowerButton(readyTime, count, updateCharges);
    }

    void ActivateManaCrystal() override { InterfaceIngameUI::ActivateManaCrystal(); }

    bool HasEmote(int emoteID) const override {
        return UIGameController::instance()->emotesPanel->HasEmote(emoteID);
    }

    void DisplayEmote(int playerID, int emoteID) override {
        UIGameController::instance()->emotesPanel->DisplayEmote(playerID, emoteID);
    }

    void DisplayRandomEmote(int playerID) override {
        UIGameController::instance()->emotesPanel->DisplayRandomEmote(playerID);
    }

    void ShowSpellEffect(SpellVisualEffectType type, PlayerController& caster,
                         IDestructibleController& target, float impactDelay) override {
        // Caster and target are passed by reference, so both must exist when the effect is set
        // off.
        VisualEffectsManager::ShowSpellEffect(type, caster, target, impactDelay);
    }

    void ShowSpellShieldImpact(UnitController& unit) override {
        // Unlike the HUD label in ShowSpellName, the effects controller is not tested, so the unit
        // must have one.
        unit.vfxController->ActivateSpellShieldImpactVFX();
    }

    void ShowSpellName(UnitController& unit, const std::string& name, bool casterIsLocal) override {
        // A unit without a HUD controller simply shows no name; the spell itself is not affected.
        if (unit.uiUnitController) unit.uiUnitController->ShowTextFeedback(name, casterIsLocal);
    }

    void ShowGameOverExplosions(const PlayerController& loser) override {
        // Takes the loser, whereas ShowWinLoseAnimations takes the ID of the winner; mixing them
        // up would reverse the ending.
        IslandManager::instance()->TriggerGameOverExplosions(loser);
    }

    void ShowWinLoseAnimations(int winnerID) override {
        GorathManager::instance()->ShowWinLoseAnimations(winnerID);
    }

    void ShowOpponentSurrendered() override {
        UIGameController::instance()->opponentSurrenderedGameObejct->SetActive(true);
    }
};

}  // namespace

void UseMatchViews() {
    // A local static is built on the first call and lasts until the program ends, so the pointer
    // handed over stays valid between battles. Calling again installs the same object.
    static MatchViews views;
    MatchLooks::Use(&views);
}

}  // namespace gorath
