#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SpriteWidget.h"
#include "gamedata/heroes/GorathSelection.h"
#include "screens/deck/DeckInfoCells.h"
#include "screens/deck/DeckRules.h"
#include "tests/screens/deck/DeckFixture.h"

namespace gorath {
namespace {

using DeckPopupTest = DeckFixture;

int IconCount(const DeckListContainer& list) {
    int count = 0;
    for (const DeckEntry& entry : list.contentList())
        if (const auto row = std::dynamic_pointer_cast<DeckRowObject>(entry))
            count += static_cast<int>(row->icons.size());
    return count;
}

TEST_F(DeckPopupTest, EachTabListsTheHerosOrbsOrThePlayersAncientsUnderItsTitle) {
    UnitOrSpellSelectPopup& popup = Open();
    const Gorath& hero = *model().SelectedGorath->Gorath;
    struct Tab {
        const DeckListContainer& list;
        std::size_t count;
        const char* title;
    };
    for (const Tab& tab : {Tab{*popup.units(), hero.units.size(), "UNIT_SCREEN_STANDARD"},
                           Tab{*popup.spells(), hero.spells.size(), "SPELL_SCREEN_STANDARD"},
                           Tab{*popup.ancients(), model().AncientUnitSelections.size(),
                               "ANCIENT_SCREEN_STANDARD"}}) {
        SCOPED_TRACE(tab.title);
        ASSERT_FALSE(tab.list.contentList().empty());
        const auto header = std::dynamic_pointer_cast<DeckHeader>(tab.list.contentList()[0]);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->TypeText, Strings::Get(tab.title));
        EXPECT_EQ(IconCount(tab.list), static_cast<int>(tab.count));
        const int perRow = tab.list.adapter().nrOfCells;
        EXPECT_EQ(std::ssize(tab.list.contentList()),
                  1 + (static_cast<int>(tab.count) + perRow - 1) / perRow);
    }
    const auto firstRow =
        std::dynamic_pointer_cast<DeckRowObject>(popup.units()->contentList().at(1));
    const auto& first = dynamic_cast<const UnitCellObject&>(*firstRow->icons.at(0));
    EXPECT_EQ(first.unitData, hero.units.at(0));
    EXPECT_TRUE(first.texture) << "the hero's icon source knows its units";
}

TEST_F(DeckPopupTest, AfterTheTutorialTheFirstOpeningShowsTheAncientsUnlessTheTutorialWasSkipped) {
    ASSERT_TRUE(model().TutorialCompleted);
    Preferences::DeleteKey("unitsButtonNotifcationsShow");
    UnitOrSpellSelectPopup& popup = Open();
    EXPECT_EQ(popup.tabGroup().SelectedButton(), popup.tab(2));
    EXPECT_TRUE(popup.ancients()->gameObject()->activeSelf());
    EXPECT_FALSE(popup.units()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace gorath
