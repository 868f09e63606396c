// The tutorial's invitations: each shows its texts, runs its action or closes on its action
// button, and runs its hide action on the close button.

#include <functional>
#include <string>
#include <vector>

#include "support/game/MenuTest.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

using Factory = void (OtherPopUpManager::*)(const std::string&, const std::string&,
                                            const std::string&, const std::string&, PopupAction,
                                            PopupAction);

// Runs the same checks over the tutorial's invitations by calling them through member pointers of
// one signature. A test opens a popup with recording or empty callbacks, taps a button by its
// path, steps past the animation, and then reads which callbacks ran and whether the text and the
// blocker are gone.
class TutorialActionPopupsTest : public MenuTest {
protected:
    static constexpr Factory factories[] = {
        &OtherPopUpManager::CreateTutorialFBLoginPopup,
        &OtherPopUpManager::CreateRateAppPopup,
        &OtherPopUpManager::CreateTutorialLikeFacebookPagePopup,
        &OtherPopUpManager::CreateTutorialGorathUnlockPopup,
    };

    // Takes the hide action first, but the factories want the action before it, so the two change
    // places in the call. The step of 0.6 seconds lets the popup settle before a test reads or
    // taps it.
    void Open(Factory factory, PopupAction hide, PopupAction action) {
        (popups().*factory)("A title", "A message", "Act", "Later", std::move(action),
                            std::move(hide));
        StepSeconds(0.6);
    }
};

TEST_F(TutorialActionPopupsTest, TheActionButtonRunsTheActionAndTheCloseButtonTheHideAction) {
    for (const Factory factory : factories) {
        std::vector<std::string> ran;
        // The callback holds `what` by value and `ran` by reference, and calls the `close` it is
        // handed, since the checks after each tap expect the popup gone.
        const auto record = [&](const char* what) {
            return [&ran, what](Action<> close) {
                ran.push_back(what);
                close();
            };
        };
        // The new hero's invitation is never given a close text: its close is a bare cross.
        const bool bareClose = factory == &OtherPopUpManager::CreateTutorialGorathUnlockPopup;
        Open(factory, record("hide"), record("action"));
        for (const char* text : {"A title", "A message", "Act"}) EXPECT_TRUE(IsShown(text));
        EXPECT_EQ(IsShown("Later"), !bareClose);
        Tap("Frame/Yes");
        StepSeconds(0.6);
        EXPECT_FALSE(IsShown("A message"));

        Open(factory, record("hide"), record("action"));
        Tap(bareClose ? "Frame/Dismiss" : "Frame/No");
        StepSeconds(0.6);
        EXPECT_FALSE(IsShown("A message"));
        // `ran` is kept over both openings, so this also proves that neither button runs the
        // other's callback: a hide action run on "Yes" too would give action, hide, hide.
        EXPECT_EQ(ran, (std::vector<std::string>{"action", "hide"}));
        EXPECT_FALSE(popups().isBlocking());
    }
}

TEST_F(TutorialActionPopupsTest, WithoutAnActionTheActionButtonCloses) {
    for (const Factory factory : factories) {
        Open(factory, {}, {});
        Tap("Frame/Yes");
        StepSeconds(0.6);
        EXPECT_FALSE(IsShown("A message"));
        EXPECT_FALSE(popups().isBlocking());
    }
}

/// Where the centre of an object's widgets lies across the screen.
float Across(const char* path) {
    // The object must be up and have a point on the screen when this is called, as both results
    // are unwrapped directly.
    return ScreenPointOf(*GameObject::Find(path)).value().x;
}

TEST_F(TutorialActionPopupsTest, TheNewHeroInvitationClosesByItsCornerCrossWithoutACloseText) {
    int hidden = 0;
    popups().CreateTutorialGorathUnlockPopup("A title", "A message", "Act", "", {},
                                             [&](Action<> close) {
                                                 ++hidden;
                                                 close();
                                             });
    StepSeconds(0.6);
    EXPECT_NEAR(Across("Frame/Yes"), Across("Body/Frame"), 1) << "the one answer is centred";
    Tap("Frame/Dismiss");
    StepSeconds(0.6);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(IsShown("A message"));
}

}  // namespace
}  // namespace gorath
