#include <cstdlib>

#include "support/game/PlayersShapes.h"
#include "tests/screens/deck/DeckFixture.h"

namespace gorath {
namespace {

/// Pictures of the deck at the screen shapes that players have, into the folder that the
/// variable DECK_PICTURES names; nothing without it.
class DeckPicturesTest : public DeckFixture {
protected:
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("DECK_PICTURES");
        if (!folder) return;
        ShootAtPlayersShapes(host, folder, name, [this] { Step(30); });
    }
};

TEST_F(DeckPicturesTest, EveryTabWithAnOpenRowAndTheUpgradePopup) {
    if (!std::getenv("DECK_PICTURES")) GTEST_SKIP() << "no folder for the pictures";
    UnitOrSpellSelectPopup& popup = Open();
    Shoot("ancients");
    TapIcon(*popup.ancients(), 1, 0);
    StepSeconds(1);
    Shoot("ancients_open");
    for (int tab : {0, 1}) {
        TapObject(*popup.tab(tab)->gameObject());
        const DeckListContainer& list =
            tab == 0 ? static_cast<const DeckListContainer&>(*popup.units()) : *popup.spells();
        Shoot(tab == 0 ? "units" : "spells");
        TapIcon(list, 1, 1);
        StepSeconds(1);
        Shoot(tab == 0 ? "units_open" : "spells_open");
    }
    const auto& selection = model().AncientUnitSelections.begin()->second;
    popups().CreateUpgradeAncientPopup(selection, {}, {});
    StepSeconds(1);
    Shoot("upgrade");
}

}  // namespace
}  // namespace gorath
