#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "engine/render/Screen.h"
#include "tests/screens/heroes/HeroSelectionFixture.h"

namespace gorath {
namespace {

/// Pictures of the hero selection at the screen shapes that players have, into the folder that
/// the variable HERO_PICTURES names; nothing without it.
class HeroPicturesTest : public HeroSelectionTest {
protected:
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("HERO_PICTURES");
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
}

}  // namespace
}  // namespace gorath
