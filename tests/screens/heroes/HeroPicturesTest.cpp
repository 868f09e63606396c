#include <cstdlib>

#include "engine/widgets/Button.h"
#include "screens/heroes/UIGSInfoPanelController.h"
#include "support/game/PlayersShapes.h"
#include "tests/screens/heroes/HeroSelectionFixture.h"
#include "ui/framework/buttons/AbstractUIButtonStateHandler.h"

namespace gorath {
namespace {

/// Pictures of the hero selection at the screen shapes that players have, into the folder that
/// the variable HERO_PICTURES names; nothing without it.
class HeroPicturesTest : public HeroSelectionTest {
protected:
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("HERO_PICTURES");
        ShootAtPlayersShapes(host, folder, name, [this] { Step(30); });
    }
};

TEST_F(HeroPicturesTest, EachHeroWithItsNeighboursAndTheSkins) {
    if (!std::getenv("HERO_PICTURES")) GTEST_SKIP() << "no folder for the pictures";
    UIGorathSelectorController& screen = OpenSelection();
    int i = 0;
    for (const auto& slot : Carousel(screen).slotControllers) {
        screen.ClickPageDot(*slot->gorathData);
        StepSeconds(1.5);
        Shoot("hero" + std::to_string(i++));
    }
    screen.SkinsToggleButtonClicked();
    StepSeconds(0.5);
    Shoot("skins");
    // A hero still for sale, its price and its Mastery tab, whose first outfit has no island.
    screen.SkinsToggleButtonClicked();
    ASSERT_TRUE(GoToUnownedHero(screen));
    screen.infoPanelController->_btnStateHandlerMastery->GetComponent<Button>()->onClick();
    StepSeconds(0.5);
    Shoot("mastery");
    // Its purchase, once the close-up of the celebration has come in.
    record().Wallet[dto::Common::CurrencyType::Gold] = 100000;
    model().currency[GameCurrencyConstants::Gold] = 100000;
    screen.SelectButtonClicked();
    ASSERT_TRUE(StepUntil(
        [&] {
            ThreadPooling::WaitForWorkers();
            return screen.tapToExit;
        },
        5));
    StepSeconds(3);
    Shoot("celebration");
}

}  // namespace
}  // namespace gorath
