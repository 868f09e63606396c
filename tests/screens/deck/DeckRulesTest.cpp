/*
 * Checks the arithmetic of the deck screen without a world or a popup: how many icons fit in a row
 * and where they stand, how icons are split into rows, how the token bar fills and how figures are
 * written. Each test compares the functions in the deck namespace with results worked out by hand,
 * and shares no state with the others.
 */
#include <gtest/gtest.h>

#include "screens/deck/DeckRules.h"

namespace gorath {
namespace {

TEST(DeckRulesTest, IconsPerRowAndTheirPlaces) {
    struct Case {
        float panel, cell;
        int fits;
    };
    // Whole cells count: 740 / 136 is 5.44 and gives 5. A panel narrower than its cell still gets
    // one, and so does a cell of width 0, which cannot be divided by.
    for (const Case& c : {Case{100, 150, 1}, Case{150, 150, 1}, Case{450, 150, 3},
                          Case{740, 136, 5}, Case{600, 0, 1}}) {
        EXPECT_EQ(deck::CellsThatFit(c.panel, c.cell), c.fits) << c.panel << " " << c.cell;
    }
    // Three cells of 150 leave 150 of the 600, or four gaps of 37.5, so the centres stand 187.5
    // apart around 0.
    const float expected[]{-187.5f, 0, 187.5f};
    for (int index = 0; index < 3; ++index)
        EXPECT_FLOAT_EQ(deck::CellPosition(index, 3, 600, 150).x, expected[index]);
    EXPECT_EQ(deck::CellPosition(3, 3, 600, 150).x, 0) << "past the last place";
}

// The least an icon needs; the id lets a test follow its place through the rows.
struct Numbered : DeckIcon {
    explicit Numbered(int id) : id(id) {}
    int Id() const override { return id; }
    std::shared_ptr<Sprite>& Texture() override { return texture; }
    int id;
    std::shared_ptr<Sprite> texture;
};

TEST(DeckRulesTest, RowsHoldAsManyIconsAsFitAndOnlyTheLastIsShort) {
    struct Case {
        int icons, perRow;
        std::vector<std::size_t> rows;
    };
    // Seven icons at three a row make 3, 3 and 1. No icons leave the header alone, and a row size
    // of 0 counts as 1.
    for (const Case& c :
         {Case{7, 3, {3, 3, 1}}, Case{6, 3, {3, 3}}, Case{0, 3, {}}, Case{2, 0, {1, 1}}}) {
        SCOPED_TRACE(c.icons);
        DeckIcons icons;
        for (int id = 0; id < c.icons; ++id) icons.push_back(std::make_shared<Numbered>(id));
        int blocked = 0;
        const auto entries = deck::BuildEntries<UnitsHeader, UnitCellContainerObject>(
            "Units", icons, c.perRow, [&](bool) { ++blocked; });
        ASSERT_EQ(entries.size(), 1 + c.rows.size());
        EXPECT_EQ(std::dynamic_pointer_cast<DeckHeader>(entries[0])->TypeText, "Units");
        int next = 0;
        for (std::size_t row = 0; row < c.rows.size(); ++row) {
            const auto& line = dynamic_cast<const UnitCellContainerObject&>(*entries[row + 1]);
            ASSERT_EQ(line.units.size(), c.rows[row]);
            // The count runs on across the rows, so a lost, repeated or misplaced icon fails.
            for (const auto& icon : line.units) EXPECT_EQ(icon->Id(), next++);
            // Called once on each row, so the total below shows that all of them carry the action.
            line.blockScreenAction(true);
        }
        EXPECT_EQ(blocked, std::ssize(c.rows));
    }
}

TEST(DeckRulesTest, TheTokenBarMeasuresTheNextUpgrade) {
    AncientUnitSelection selection;
    // UpgradeLevel picks the next upgrade from these three; level 3 is past the last and means the
    // maximum.
    selection.unit->metaData.upgrades = {
        {.Cost = {{GameCurrencyConstants::Gold, 200}}, .AncientTokens = 10},
        {.Cost = {}, .AncientTokens = 50},
        {.Cost = {}, .AncientTokens = 0}};
    struct Case {
        int level, tokens;
        float fill;
        const char* counter;
        bool full;
        int gold;
    };
    // 12 of 10 tokens fills the bar to 1 but the counter still says 12/10. An upgrade that needs 0
    // tokens is full, not a division by zero.
    for (const Case& c : {Case{0, 4, 0.4f, "4/10", false, 200}, Case{0, 12, 1, "12/10", true, 200},
                          Case{1, 30, 0.6f, "30/50", false, 0}, Case{2, 3, 1, "3/0", true, 0},
                          Case{3, 7, 1, "", true, 0}}) {
        SCOPED_TRACE(c.level * 100 + c.tokens);
        selection.UpgradeLevel = c.level;
        selection.AncientTokens = c.tokens;
        const deck::TokenBar bar = deck::TokenBarFor(selection);
        EXPECT_FLOAT_EQ(bar.fill, c.fill);
        EXPECT_EQ(bar.counter, c.counter);
        EXPECT_EQ(bar.full, c.full);
        EXPECT_EQ(deck::NextUpgradeGold(selection), c.gold);
        EXPECT_EQ(deck::IsAtMaximum(selection), c.level == 3);
        // At level 3 the bar is full, yet there is no upgrade for the tokens to buy.
        EXPECT_EQ(deck::HasEnoughTokens(selection), c.level < 3 && c.full);
    }
}

TEST(DeckRulesTest, FiguresHaveNoTrailingZeros) {
    for (const auto& [value, text] : {std::pair{12.5f, "12.5"},
                                      {300.0f, "300"},
                                      {0.1f, "0.1"},
                                      {-3.0f, "-3"},
                                      {1.0f / 3, "0.3333333"}})
        EXPECT_EQ(deck::StatText(value), text);
}

}  // namespace
}  // namespace gorath
