#include <cstdlib>
#include <filesystem>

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
        for (const auto& [width, height, shape] :
             {std::tuple{1280, 720, "16x9"}, {1024, 768, "4x3"}, {1560, 720, "19x9"}}) {
            Screen::SetSize(width, height);
            Step(30);
            host.SaveScreenshot(std::filesystem::path(folder) / (name + "_" + shape + ".png"));
        }
        Screen::SetSize(1136, 640);
        Step(2);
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
