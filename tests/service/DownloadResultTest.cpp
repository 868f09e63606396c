/*
 * Checks what the player sees and which action runs for the outcomes of a service call. The tests
 * start with the blocker up, hand a result to ValidateAll() or to the chain of named handlers,
 * press the popup's button where there is one to press, and look at the popup's texts, the blocker
 * and the actions run. Simulated time is stepped after a result or a tap, before its effects are
 * checked.
 */
#include "service/DownloadResult.h"

#include "engine/host/Browser.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScreenElement.h"
#include "support/engine/WorldTest.h"
#include "support/game/ErrorPopups.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

class DownloadResultTest : public WorldTest {
protected:
    DownloadResultTest() {
        Screen::SetSize(1136, 640);
        Strings::Init();
        Strings::SetLanguage(Strings::DefaultLanguage());
        popups().ActivateBlocker(true);
    }

    static OtherPopUpManager& popups() { return *UIController::instance()->otherPopupManager; }

    void Validate(const DownloadResult& result) {
        // One action serves the outcomes alike, so `actions` tells how often it ran but not for
        // which of them.
        ValidateAll(result, [this] { ++actions; });
        StepSeconds(1);
    }

    // Needs an open OkPopup with its button on the screen, as the tap is aimed at the button's
    // screen point.
    void PressButton() {
        host.Tap(ScreenPointOf(
                     *FindComponent<OkPopup>()->transform()->FindDescendant("Ok")->gameObject())
                     .value());
        Step(3);
    }

    SteppedHost host{world};
    int actions = 0;
};

TEST_F(DownloadResultTest, APopupLiftsTheBlockerAndActsOnItsButton) {
    const std::tuple<DownloadResult, const char*, const char*> cases[]{
        {DownloadResult::TimedOut, "SERVER_TIMEOUT", "POPOUP_RETRY"},
        {DownloadResult::CouldNotConnectServer, "SERVER_COULD_NOT_CONNECT", "POPOUP_RETRY"},
        {DownloadResult::Failure.WithCode(-1), "PURCHASE_CANCELED_ERROR", "POPUP_OK"},
        {DownloadResult::Failure.WithCode(6008), "SERVER_ERROR_MATCH_NOT_STARTED_MATCH_TITLE",
         "POPUP_OK"},
    };
    for (const auto& [result, title, button] : cases) {
        SCOPED_TRACE(title);
        actions = 0;
        Validate(result);
        EXPECT_EQ(PopupText("Title"), Strings::Get(title));
        EXPECT_EQ(PopupText("Label"), Strings::Get(button));
        EXPECT_EQ(PopupText("Code"), "");
        EXPECT_EQ(actions, 0);

        PressButton();
        StepSeconds(1);
        EXPECT_EQ(actions, 1);
        EXPECT_EQ(PopupText("Title"), "");
        EXPECT_FALSE(popups().isBlocking());
    }
}

TEST_F(DownloadResultTest, AnUnknownCodeIsShownAndFadesOutToReload) {
    Validate(DownloadResult::Failure.WithCode(400));
    EXPECT_EQ(PopupText("Code"), "400");
    PressButton();
    EXPECT_EQ(actions, 1);
    // Looked at three steps after the tap, without the further second of the test above: the
    // blocker is up while the screen fades.
    EXPECT_TRUE(popups().isBlocking());
}

TEST_F(DownloadResultTest, AnUnpaidPurchaseShowsNothingAndActsAtOnce) {
    // A success leaves the blocker up. `actions` is not reset after it, so the 1 below counts both
    // results together.
    Validate(DownloadResult::Success);
    EXPECT_TRUE(popups().isBlocking());
    Validate(DownloadResult::Failure.WithCode(DownloadResult::PURCHASE_ERROR));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(PopupText("Title"), "");
    EXPECT_FALSE(popups().isBlocking());
}

/// The common chain leaves no outcome with the blocker up. Where the button neither reloads the
/// game nor stays, pressing it runs the caller's action for that outcome.
TEST_F(DownloadResultTest, TheCommonChainLiftsTheBlockerOnEveryFailure) {
    const std::tuple<DownloadResult, bool, const char*> cases[]{
        {DownloadResult::TimedOut, true, "retry"},
        {DownloadResult::CouldNotConnectServer, true, "retry"},
        {DownloadResult::Failure.WithCode(DownloadResult::PURCHASE_CANCELED_ERROR), true, "fail"},
        {DownloadResult::Failure.WithCode(DownloadResult::PURCHASE_ERROR), false, "fail"},
        {DownloadResult::Failure, false, ""},
        {DownloadResult::ServerRunningOldVersion, false, ""},
        {DownloadResult::UpdateTheApp, false, ""},
    };
    for (const auto& [result, press, expected] : cases) {
        SCOPED_TRACE(result.ToString() + " " + std::to_string(result.ErrorCode));
        // Each case starts with the stack cleared and the blocker up, so that its fall is due to
        // this result.
        popups().ClearStack(true);
        popups().ActivateBlocker(true);
        std::string ran;
        // Appends and does not overwrite, so a handler run twice would show as `retryretry`.
        // `name` is captured by value because it is gone when `record` returns, while `ran` lives
        // until the end of the round.
        const auto record = [&](const char* name) { return [&ran, name] { ran += name; }; };
        result.Validate({.success = record("success"),
                         .retry = record("retry"),
                         .fail = record("fail"),
                         .oldVersion = record("oldVersion")});
        StepSeconds(1);
        EXPECT_FALSE(popups().isBlocking());
        if (press) PressButton();
        StepSeconds(1);
        EXPECT_EQ(ran, expected);
    }
}

TEST_F(DownloadResultTest, TheCommonChainLeavesTheBlockerToSuccess) {
    int succeeded = 0;
    // Just the success handler is set. Lifting the blocker is left to it, and as it does not do so
    // here, the blocker stays.
    DownloadResult::Success.Validate({.success = [&] { ++succeeded; }});
    StepSeconds(1);
    EXPECT_EQ(succeeded, 1);
    EXPECT_TRUE(popups().isBlocking());
    EXPECT_EQ(PopupText("Title"), "");
}

TEST_F(DownloadResultTest, TheUpdatePopupOpensTheStoreAndStays) {
    Validate(DownloadResult::UpdateTheApp);
    PressButton();
    // The popups with a known code are gone a second after the press; this one must still show its
    // title.
    StepSeconds(1);
    EXPECT_NE(Browser::lastURL(), "");
    EXPECT_EQ(PopupText("Title"), Strings::Get("SERVER_UPDATE_APP"));
}

}  // namespace
}  // namespace gorath
