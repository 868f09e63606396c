#include <gtest/gtest.h>

#include "app/GameManager.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "screens/ancients/AncientUnitsScreen.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/mainmenu/FrontScreen.h"
#include "support/game/LaunchedGameTest.h"
#include "ui/framework/UIController.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {
namespace {

class AncientUnitsScreenTest : public LaunchedGameTest {
protected:
    void Open() {
        Play(R"(launch --start lobby
                open-screen AncientUnitsScreen
                wait 1)");
    }

    /// Taps the cell of the first unit that is, or is not, unlocked, and tells its unit id.
    int TapCell(bool unlocked) {
        for (const Ref<AncientUnitListCell>& cell : FindComponents<AncientUnitListCell>()) {
            const AncientUnitSelection& unit = cell->ancientUnitData().ancientUnitSelection;
            if ((unit.UpgradeLevel > 0) != unlocked) continue;
            script.host.Tap(ScreenPointOf(*cell->gameObject()).value());
            Play("wait 0.5");
            return unit.unit->unitData->ID;
        }
        ADD_FAILURE() << "no such unit";
        return -1;
    }

    static GameObject* ShownModel() {
        const Ref<ModelInfo> model = FindComponent<ModelInfo>();
        return model ? model->gameObject().get() : nullptr;
    }
};

TEST_F(AncientUnitsScreenTest, ShowsEveryAncientAndLeadsBackToTheMenu) {
    Open();
    Play(R"(wait-text "Choose your Ancient")");
    const Ref<AncientUnitsScreen> screen = FindComponent<AncientUnitsScreen>();
    ASSERT_TRUE(screen);
    const auto& selections = GameManager::PlayerProfile().Model->AncientUnitSelections;
    ASSERT_FALSE(selections.empty());
    EXPECT_EQ(screen->selectedUnit().unit, selections.begin()->second.unit);
    EXPECT_EQ(FindComponents<AncientUnitListCell>().size(), selections.size());

    Play(R"(tap _AncientUnitsScreen/Back
            wait 1.5)");
    EXPECT_TRUE(UIController::instance()->screenManager->currentScreen.As<FrontScreen>());
}

TEST_F(AncientUnitsScreenTest, ALockedUnitIsShownButNotTaken) {
    Open();
    const int locked = TapCell(false);
    EXPECT_EQ(FindComponent<AncientUnitsScreen>()->selectedUnit().unit->unitData->ID, locked);
    Play(R"(wait-text "Unlock in deck"
            tap _AncientUnitsScreen/Select
            wait 2)");
    EXPECT_TRUE(FindComponent<AncientUnitsScreen>()) << "still here";
    EXPECT_FALSE(FindComponent<LobbyScreen>());
}

TEST_F(AncientUnitsScreenTest, TheShownUnitTappedAgainKeepsItsModel) {
    Open();
    const GameObject* model = ShownModel();
    ASSERT_TRUE(model);
    const int first = FindComponent<AncientUnitsScreen>()->selectedUnit().unit->unitData->ID;
    for (const Ref<AncientUnitListCell>& cell : FindComponents<AncientUnitListCell>()) {
        if (!cell->ancientUnitData().isSelected) continue;
        script.host.Tap(ScreenPointOf(*cell->gameObject()).value());
    }
    Play("wait 0.5");
    EXPECT_EQ(ShownModel(), model);
    EXPECT_EQ(FindComponent<AncientUnitsScreen>()->selectedUnit().unit->unitData->ID, first);
}

TEST_F(AncientUnitsScreenTest, AnUnlockedUnitIsTakenIntoTheMatch) {
    Open();
    TapCell(false);
    const int chosen = TapCell(true);
    Play(R"(wait-text Select
            tap _AncientUnitsScreen/Select
            wait-battle)");
    EXPECT_EQ(LobbyScreen::record().currentAncientId, chosen);
}

TEST_F(AncientUnitsScreenTest, TheBackKeyLeadsToTheMenu) {
    Open();
    Play(R"(key Escape
            wait 1.5)");
    EXPECT_TRUE(UIController::instance()->screenManager->currentScreen.As<FrontScreen>());
}

}  // namespace
}  // namespace gorath
