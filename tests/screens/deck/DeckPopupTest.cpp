#include <algorithm>
#include <functional>
#include <ranges>
#include <type_traits>

#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpriteWidget.h"
#include "gamedata/heroes/GorathSelection.h"
#include "screens/deck/DeckInfoCells.h"
#include "screens/deck/DeckRules.h"
#include "screens/shop/cells/TextCellLists.h"
#include "tests/screens/deck/DeckFixture.h"

namespace gorath {
namespace {

using DeckPopupTest = DeckFixture;

int IconCount(const DeckListContainer& list) {
    int count = 0;
    for (const DeckEntry& entry : list.contentList())
        if (const auto row = std::dynamic_pointer_cast<DeckRowObject>(entry))
            count += static_cast<int>(row->Icons().size());
    return count;
}

TEST_F(DeckPopupTest, EachTabListsTheHerosOrbsOrThePlayersAncientsUnderItsTitle) {
    UnitOrSpellSelectPopup& popup = Open();
    const Gorath& hero = *model().SelectedGorath->Gorath;
    struct Tab {
        const DeckListContainer& list;
        std::size_t count;
        const char* title;
        const char* titleCell;
        /// Each list's items are of its own kinds.
        std::function<bool(const DeckEntry&)> isHeader, isRow;
    };
    const auto is = []<class T>(std::type_identity<T>) {
        return
            [](const DeckEntry& entry) { return std::dynamic_pointer_cast<T>(entry) != nullptr; };
    };
    for (const Tab& tab :
         {Tab{*popup.units(), hero.units.size(), "UNIT_SCREEN_STANDARD", "TextCellUnitsList",
              is(std::type_identity<UnitsHeader>{}),
              is(std::type_identity<UnitCellContainerObject>{})},
          Tab{*popup.spells(), hero.spells.size(), "SPELL_SCREEN_STANDARD", "TextCellSpellsList",
              is(std::type_identity<SpellsHeader>{}),
              is(std::type_identity<SpellCellContainerObject>{})},
          Tab{*popup.ancients(), model().AncientUnitSelections.size(), "ANCIENT_SCREEN_STANDARD",
              "TextCellAncientsList", is(std::type_identity<AncientsHeader>{}),
              is(std::type_identity<AncientCellContainerObject>{})}}) {
        SCOPED_TRACE(tab.title);
        ASSERT_FALSE(tab.list.contentList().empty());
        const auto header = std::dynamic_pointer_cast<DeckHeader>(tab.list.contentList()[0]);
        ASSERT_TRUE(header);
        EXPECT_TRUE(tab.isHeader(header));
        EXPECT_TRUE(std::ranges::all_of(tab.list.contentList() | std::views::drop(1), tab.isRow));
        EXPECT_EQ(header->TypeText, Strings::Get(tab.title));
        // Its row is the list's own title cell, as wide as the list, showing the title as it is.
        const ContainerPtr row = tab.list.adapter().GetContainer(nullptr, 0, false);
        ASSERT_TRUE(row && row->model);
        const Ref<TextCellListTitle> cell = row->model->GetComponent<TextCellListTitle>();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->type().name, tab.titleCell);
        EXPECT_EQ(row->model->GetComponentInChildren<Label>()->text, header->TypeText);
        EXPECT_EQ(row->model->GetComponent<Widget>()->width(),
                  static_cast<int>(tab.list.listView()->rootPanel()->clipSize.x));
        EXPECT_EQ(IconCount(tab.list), static_cast<int>(tab.count));
        const int perRow = tab.list.adapter().nrOfCells;
        EXPECT_EQ(std::ssize(tab.list.contentList()),
                  1 + (static_cast<int>(tab.count) + perRow - 1) / perRow);
    }
    const auto firstRow =
        std::dynamic_pointer_cast<UnitCellContainerObject>(popup.units()->contentList().at(1));
    const auto& first = dynamic_cast<const UnitCellObject&>(*firstRow->units.at(0));
    EXPECT_EQ(first.unitData, hero.units.at(0));
    EXPECT_TRUE(first.unitTexture) << "the hero's icon source knows its units";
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
