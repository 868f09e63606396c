#pragma once

#include <stdexcept>
#include <string>

#include "app/GameManager.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/Label.h"
#include "screens/ancients/UIAncientScreenController.h"
#include "screens/lobby/LobbyScreen.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "tutorial/TutorialManager.h"

namespace gorath {

/// The menus with the door screen pushed onto them.
class AncientScreenFixture : public FrontScreenFixture {
protected:
    AncientScreenFixture() {
        // As the start-up hands it out, so that the service answers with it too.
        GameManager::instance()->SetGameData(profile().GameData());
    }

    UIAncientScreenController& OpenDoors() {
        Ref<UIAncientScreenController> screen;
        ui().screenManager->PushScreen<UIAncientScreenController>(
            [&](UIAncientScreenController* shown) { screen = shown; });
        EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(screen); }, 15));
        if (!screen) throw std::runtime_error("The door screen has not shown");
        return *screen;
    }

    UIAncientScreenController& Open() {
        // The match loading screen asks the offline service for the opponent.
        GameManager::instance()->SetServerAdapter(service);
        return OpenDoors();
    }

    /// A player in the tutorial who has seen none of the ancients yet.
    static void InTheTutorial(int match) {
        model().TutorialCompleted = false;
        model().TutorialMatches = match;
        for (const char* tip : {"AncientUnitUnlock_1", "AncientUnitUnlock_2", "AncientUnitUnlock_3",
                                "AncientUnitsUnlock"}) {
            model().TipsSeen.erase(tip);
        }
        // As the tutorial takes it from the profile's change of match.
        GameManager::TutorialManager().TutorialMatchData = *TutorialManager::TutorialMatch(match);
    }

    /// Taps the shown label with that text, as a player would.
    void TapLabel(const std::string& text) {
        StepSeconds(0.6);
        for (const Ref<Label>& label : FindComponents<Label>()) {
            if (label->text != text) continue;
            host.Tap(ScreenPointOf(*label->gameObject()).value());
            StepSeconds(0.6);
            return;
        }
        ADD_FAILURE() << "nothing shows " << text;
    }

    bool ReachesTheMatch() {
        return StepUntil(
            [&] { return dynamic_cast<LobbyScreen*>(ui().screenManager->currentScreen.get()); },
            20);
    }
};

}  // namespace gorath
