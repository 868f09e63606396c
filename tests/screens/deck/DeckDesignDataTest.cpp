#include <set>

#include "gamedata/GameData.h"
#include "gamedata/InterfaceStaticData.h"
#include "support/game/ProfileTest.h"

namespace gorath {
namespace {

using DeckDesignDataTest = ProfileTest;

/// The deck shows each ancient unit's next level by its second stat and sells it for gold; the
/// tutorial introduces three of them, and the notice leads to one that starts locked.
TEST_F(DeckDesignDataTest, TheAncientUnitsHaveWhatTheDeckShows) {
    std::set<int> introduced;
    for (const auto& match : InterfaceStaticData::tutorialMatches())
        for (const UnitReference& ancient : match->rules.ancientUnits)
            introduced.insert(ancient.orbID);
    EXPECT_EQ(introduced.size(), 3u);

    int open = 0;
    int locked = 0;
    for (const auto& ancient : design().AncientsUnits) {
        SCOPED_TRACE(ancient->unitData->referenceName);
        const auto& upgrades = ancient->metaData.upgrades;
        ASSERT_FALSE(upgrades.empty());
        (ancient->metaData.startLevel >= 1 ? open : locked)++;
        for (std::size_t step = 0; step < upgrades.size(); ++step) {
            EXPECT_GT(upgrades[step].Cost.count(GameCurrencyConstants::Gold), 0u) << step;
            const int level = static_cast<int>(step) + 1;
            const auto* stats = ancient->unitData->GetLevelStatData(level);
            ASSERT_TRUE(stats) << level;
            if (level >= 2) EXPECT_GE(stats->size(), 2u) << level;
        }
    }
    for (const int id : introduced) {
        const bool known = std::ranges::any_of(design().AncientsUnits, [id](const auto& ancient) {
            return ancient->unitData->ID == id && ancient->metaData.startLevel >= 1;
        });
        EXPECT_TRUE(known) << id << " is open to a player who has been through the tutorial";
    }
    EXPECT_GE(open, 1);
    EXPECT_GE(locked, 1);
}

}  // namespace
}  // namespace gorath
