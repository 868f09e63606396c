/*
 * Drives the info panel over the real design data to see how many unique-unit labels it shows for
 * a hero, and checks that the hero selection loads that data when it is missing. The panel tests
 * rewrite the unit flags in the shared StaticDataManager, hide and show one panel for a slot, and
 * read the labels back. The last test needs that manager still unloaded, so its fixture does no
 * set-up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/widgets/Label.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/StaticDataManager.h"
#include "screens/heroes/GorathSelectorSlotController.h"
#include "screens/heroes/UIGSInfoPanelController.h"
#include "screens/heroes/UIGorathSelectorController.h"
#include "support/game/MenuTest.h"

namespace gorath {
namespace {

/// The info panel with three pairs for unique units, over the shipped design data.
class InfoPanelTest : public MenuTest {
protected:
    InfoPanelTest() {
        StaticDataManager::instance()->Init(StaticDataManager::ReadBuiltIn());
        panel = Spawn<UIGSInfoPanelController>("Info");
        for (int i = 0; i < 3; ++i) {
            panel->labelSpecialUnits.push_back(Spawn<Label>("Unit", panel->transform().get()));
        }
        slot = Spawn<GorathSelectorSlotController>("Slot");
    }

    /// Gives the hero exactly `count` unique units among its own.
    static GorathData& HeroWithUniqueUnits(int heroIndex, int count) {
        GorathData& hero = *StaticDataManager::instance()->goraths().at(heroIndex);
        // The countdown marks the first `count` units and clears the rest: a count of 1 over three
        // units gives true, false, false. A count above the number of units marks them all.
        for (const UnitReference& unit : hero.units) {
            InterfaceStaticData::GetUnitData(unit.orbID)->unique = count-- > 0;
        }
        return hero;
    }

    std::vector<bool> Shown(GorathData& hero) {
        slot->gorathData = &hero;
        panel->Hide();
        panel->Show(slot);
        std::vector<bool> shown;
        for (const auto& label : panel->labelSpecialUnits) {
            // activeSelf() leaves the parents out, so this reads the label's own switch. An active
            // label with empty text counts as not shown.
            shown.push_back(label->gameObject()->activeSelf() && !label->text.empty());
        }
        return shown;
    }

    Ref<UIGSInfoPanelController> panel;
    Ref<GorathSelectorSlotController> slot;
};

TEST_F(InfoPanelTest, UniqueUnitPairsFollowTheHeroAndStopAtTheTemplatesCount) {
    GorathData& many = HeroWithUniqueUnits(0, 5);
    ASSERT_GE(many.units.size(), 4u) << "the design data gives a hero more units than pairs";
    EXPECT_EQ(Shown(many), (std::vector<bool>{true, true, true}));

    GorathData& one = HeroWithUniqueUnits(1, 1);
    EXPECT_EQ(Shown(one), (std::vector<bool>{true, false, false}))
        << "the pairs the hero does not use are hidden, not left with the last hero's names";

    // Hero 1 again: a count of 0 clears the flag that the call before had set.
    GorathData& none = HeroWithUniqueUnits(1, 0);
    EXPECT_EQ(Shown(none), (std::vector<bool>{false, false, false}));
}

/// Opened without the start-up, the hero selection brings in the design data by itself.
class HeroSelectionAloneTest : public MenuTest {};

TEST_F(HeroSelectionAloneTest, LoadsTheDesignDataWhenNothingHasYet) {
    // The manager is shared state. Were it loaded already, the wait below would succeed at once
    // and prove nothing.
    ASSERT_FALSE(StaticDataManager::isLoaded());
    Spawn<UIGorathSelectorController>("Selection");
    EXPECT_TRUE(StepUntil([] { return StaticDataManager::isLoaded(); }, 2));
    EXPECT_FALSE(StaticDataManager::instance()->GetNonDevGoraths().empty());
}

}  // namespace
}  // namespace gorath
