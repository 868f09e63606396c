#include "screens/deck/UnitOrSpellSelectPopup.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

using DeckFromMenuTest = FrontScreenFixture;

TEST_F(DeckFromMenuTest, TheUnitsButtonOpensTheDeckAndItsCloseButtonLeadsBack) {
    ui().otherPopupManager->Preload();  // as the start-up does, so that the lists hear the menu
    FrontScreen& screen = Open();
    ASSERT_TRUE(IsInteractable(*screen._regular->unitsButton));
    Tap(screen._regular->unitsButton->path());
    StepSeconds(1);
    const Ref<UnitOrSpellSelectPopup> deck = FindComponent<UnitOrSpellSelectPopup>();
    ASSERT_TRUE(deck);
    EXPECT_TRUE(IsShown(Strings::Get("UNIT_OR_SPELL_SELECT_POPUP_ANCIENTS_TAB")));
    EXPECT_TRUE(IsShown(Strings::Get("ANCIENT_SCREEN_STANDARD")));
    Tap(deck->gameObject()->path() + "/Body/Frame/Close");
    StepSeconds(1);
    EXPECT_FALSE(deck->gameObject()->activeSelf());
    EXPECT_FALSE(ui().otherPopupManager->isBlocking());
}

}  // namespace
}  // namespace gorath
