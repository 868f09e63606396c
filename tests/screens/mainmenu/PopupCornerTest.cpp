// The windows that reach the top right corner of a 4:3 screen keep their close buttons clear of
// the version that the developers' builds write there.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "devtools/cheats/MetaTestPopup.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScreenElement.h"
#include "engine/ui/UiStage.h"
#include "screens/deck/UnitOrSpellSelectPopup.h"
#include "screens/skills/SkillTreePopup.h"
#include "screens/tournament/TournamentPopup.h"
#include "tests/screens/mainmenu/FrontScreenFixture.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/popups/Popup.h"

namespace gorath {
namespace {

using PopupCornerTest = FrontScreenFixture;

TEST_F(PopupCornerTest, TheWidestWindowsKeepTheirCloseButtonsClearOfTheVersion) {
    struct Window {
        const char* name;
        std::function<void(OtherPopUpManager&)> open;
        std::function<bool()> isOpen;
    };
    const Window windows[] = {
        {"deck", [](OtherPopUpManager& popups) { popups.CreateUnitOrSpellSelectPopup({}, {}); },
         [] { return FindComponent<UnitOrSpellSelectPopup>() != nullptr; }},
        {"skills", [](OtherPopUpManager& popups) { popups.CreateSkillTreePopup({}); },
         [] { return FindComponent<SkillTreePopup>() != nullptr; }},
        {"tournament", [](OtherPopUpManager& popups) { popups.CreateTournamentPopup({}); },
         [] { return FindComponent<TournamentPopup>() != nullptr; }},
        {"test tools", [](OtherPopUpManager& popups) { popups.CreateMetaTestPopup({}); },
         [] { return FindComponent<MetaTestPopup>() != nullptr; }},
    };
    Open();
    for (const auto& [width, height] :
         {std::pair{1280, 720}, {960, 720}, {1024, 768}, {1560, 720}}) {
        Screen::SetSize(width, height);
        for (const Window& window : windows) {
            SCOPED_TRACE(std::string(window.name) + " at " + std::to_string(width) + "x" +
                         std::to_string(height));
            window.open(*ui().otherPopupManager);
            ASSERT_TRUE(StepUntil(window.isOpen));
            StepSeconds(1);
            const Ref<GameObject> close = GameObject::Find("Body/Frame/Close");
            ASSERT_TRUE(close && ScreenPointOf(*close));
            // The version is written into the top right 200 pixels, in words about 25 pixels
            // high on a screen 720 high, which grow with its height; a long environment's name
            // fills the width.
            const int wordsHeight = 32 * height / 720;
            int hits = 0;
            for (int x = width - 200; x <= width - 2; x += 4) {
                for (int y = height - wordsHeight; y <= height - 2; y += 2) {
                    for (const PointerHit& hit : UiStage::current().Raycast({float(x), float(y)}))
                        hits += hit.object == close.get();
                }
            }
            EXPECT_EQ(hits, 0);
            Popup::ClosePopups();
            ASSERT_TRUE(StepUntil([&] { return !window.isOpen(); }));
        }
    }
}

}  // namespace
}  // namespace gorath
