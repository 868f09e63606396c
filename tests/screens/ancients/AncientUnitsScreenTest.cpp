#include <gtest/gtest.h>

#include "app/GameManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "screens/ancients/AncientUnitsScreen.h"
#include "screens/mainmenu/FrontScreen.h"
#include "support/game/LaunchedGameTest.h"
#include "ui/framework/UIController.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {
namespace {

using AncientUnitsScreenTest = LaunchedGameTest;

TEST_F(AncientUnitsScreenTest, ShowsEveryAncientAndLeadsBackToTheMenu) {
    Play(R"(launch --start lobby
            open-screen AncientUnitsScreen
            wait 1
            wait-text "Choose your Ancient")");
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

}  // namespace
}  // namespace gorath
