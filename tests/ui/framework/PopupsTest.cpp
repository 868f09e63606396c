/*
 * Drives the popup, blocker, fade and slide-in code through a running menu: a test opens
 * something, taps or presses back, steps time on, and looks at the texts and objects left in the
 * scene. Answers are often given as Hold(), which stores the close operation in `held`, so the
 * test decides when a popup closes or a fade uncovers. Several tests then clear the interface half
 * way, to check that waiting errors, fades and late close operations leave no trace and that the
 * menus still work afterwards.
 */
#include <map>

#include "base/math/Color.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"
#include "service/rewards/RewardBranch.h"
#include "support/game/MenuTest.h"
#include "ui/framework/popups/OkPopup.h"

namespace gorath {

namespace {

using Texts = std::vector<std::string>;

class PopupsTest : public MenuTest {
protected:
    /// An action that keeps the close operation for the test to call.
    PopupAction Hold() {
        // The action captures the fixture and adds one entry to `held` each time it is run, so the
        // size of `held` also counts the answers given.
        return [this](Action<> close) { held.push_back(close); };
    }

    // Entries stay here after they are called, in the order the answers came.
    std::vector<Action<>> held;
};

TEST_F(PopupsTest, TheBlockerIsHeldFromTheTapUntilTheCallerCloses) {
    int declined = 0;
    popups().CreateConfirmationPopUp("Title", "Sure?", "Do", "Don't", Hold(),
                                     [&](auto) { ++declined; });
    Tap("Frame/Yes");
    ASSERT_EQ(held.size(), 1u);

    // A full second goes by before the next inputs, so they must be refused for as long as the
    // answer is open, not just for a moment after the tap.
    StepSeconds(1);
    Tap("Frame/Yes");
    Tap("Frame/No");
    PressBack();
    EXPECT_EQ(held.size(), 1u);
    EXPECT_EQ(declined, 0);
    EXPECT_TRUE(IsShown("Sure?"));

    // Closing is the caller's move: the popup and the blocker are both gone 0.2 seconds after it.
    held[0]();
    StepSeconds(0.2);
    EXPECT_FALSE(IsShown("Sure?"));
    EXPECT_FALSE(GameObject::Find("UIInputBlocker"));
    EXPECT_FALSE(popups().isBlocking());
}

TEST_F(PopupsTest, ABlockerShownAgainWhileItFadesStays) {
    popups().ActivateBlocker(true);
    popups().ActivateBlocker(true, false, false);
    // One call takes down what two calls put up, so activations are not counted.
    popups().ActivateBlocker(false);
    EXPECT_FALSE(popups().isBlocking());
    Step();
    // This comes one frame after the blocker was told to go. The earlier fade must not hide it
    // when it ends, or the tap below would reach the OK button.
    popups().ActivateBlocker(true, false, false);
    popups().CreateOkPopUp("", "Hello", "OK");
    StepSeconds(1);
    Tap("Frame/Ok");
    EXPECT_TRUE(IsShown("Hello"));
}

TEST_F(PopupsTest, TakingDownABlockerThatIsNotThereMakesItHidden) {
    popups().ActivateBlocker(false);
    // Looked up through the parent's transform, because the object is expected to exist but be
    // inactive.
    const Ref<Transform> blocker = ui().otherPopupAnchor->transform()->Find("UIInputBlocker");
    ASSERT_TRUE(blocker);
    EXPECT_FALSE(blocker->gameObject()->activeSelf());
    EXPECT_FALSE(popups().isBlocking());
}

TEST_F(PopupsTest, OnlyModalHideClosesOnATapBeside) {
    using enum Popup::ModalState;
    // ModalHide goes first, as the other two states leave the popup open.
    for (const auto state : {ModalHide, ModalBlock, NoModal}) {
        const auto popup = ui().globalModuleManager->CreateGlobalModule<OkPopup>();
        popup->Show("", "Hello", "OK", {}, true, state);
        StepSeconds(0.2);
        // A point near the corner of the screen, beside the popup.
        host.Tap({10, 10});
        EXPECT_EQ(Popup::ActivePopups().empty(), state == ModalHide);
    }
}

TEST_F(PopupsTest, ErrorsShowOneAtATimeAndTakeTheBlockerDown) {
    popups().ActivateBlocker(true);
    popups().CreateErrorPopUp("Oops", "First", "OK", {}, "E1");
    popups().CreateErrorPopUp("", "Second", "OK");
    StepSeconds(0.2);
    // The second error waits without adding any text. The list has the message before the title,
    // and empty strings add no entry.
    EXPECT_EQ(VisibleTexts(), (Texts{"First", "Oops", "OK", "E1"}));

    // This tap gets through although a blocker was put up first, so showing an error must have
    // taken it down.
    Tap("Frame/Ok");
    // Added once the queue has moved on, Third still has to wait for Second.
    popups().CreateErrorPopUp("", "Third", "OK");
    EXPECT_EQ(VisibleTexts(), (Texts{"Second", "OK"}));
    PressBack();
    EXPECT_EQ(VisibleTexts(), (Texts{"Third", "OK"}));
    PressBack();
    EXPECT_EQ(VisibleTexts(), Texts{});
}

TEST_F(PopupsTest, ALateCloseOfOneErrorLeavesTheNextOnScreen) {
    popups().CreateErrorPopUp("", "First", "OK", Hold());
    popups().CreateErrorPopUp("", "Second", "OK");
    PressBack();
    // The close operation belongs to First. If it closed whichever error is up, it would take
    // Second away. `at` throws if the back key did not run the action.
    held.at(0)();
    EXPECT_TRUE(IsShown("Second"));
}

TEST_F(PopupsTest, AnErrorHiddenUnansweredDoesNotHoldUpLaterOnes) {
    popups().CreateErrorPopUp("", "First", "OK");
    popups().CreateErrorPopUp("", "Second", "OK");
    // Hides First without running its answer, so the queue cannot count on an answer to move on.
    Popup::ClosePopups();
    popups().ActivateBlocker(true);
    popups().CreateErrorPopUp("", "Third", "OK");
    // Second comes before Third, so the order holds even after the interruption.
    EXPECT_TRUE(IsShown("Second"));
    PressBack();
    EXPECT_TRUE(IsShown("Third"));
}

TEST_F(PopupsTest, ClosingTheQuitPopupLeavesTheQueueAlone) {
    popups().CreateErrorPopUp("", "First", "OK");
    popups().CreateErrorPopUp("", "Second", "OK");
    popups().CreateQuitPopUp();
    // The first press closes the quit popup, the next answers First and the third answers Second,
    // which leaves the screen free for another quit popup.
    PressBack();
    EXPECT_TRUE(IsShown("First"));
    PressBack();
    EXPECT_FALSE(world.isQuitRequested());
    PressBack();

    popups().CreateQuitPopUp();
    Tap("Frame/Yes");
    EXPECT_TRUE(world.isQuitRequested());
}

TEST_F(PopupsTest, TheNotificationsQuestionSaysYesOnItsYesButton) {
    popups().CreateNotificationsPopup(Hold(), {});
    Tap("Frame/Yes");
    // The first of the two actions is the one behind the Yes button.
    EXPECT_EQ(held.size(), 1u);
    // Compared with the string table, not with a literal, so the wording can change without
    // breaking the test.
    EXPECT_EQ(GameObject::Find("Yes/Label")->GetComponent<Widget>()->visibleText(),
              Strings::Get("NOTIFICATION_POPUP_YES_BUTTON"));
}

TEST_F(PopupsTest, ClearingTheStackLeavesNothingWaiting) {
    for (const bool staysActive : {true, false}) {
        popups().CreateOkPopUp("", "Waiting", "OK", Hold());
        // The popup is answered but stays open, so the clearing below meets an unfinished close as
        // well as two queued errors.
        Tap("Frame/Ok");
        popups().CreateErrorPopUp("", "First", "OK");
        popups().CreateErrorPopUp("", "Second", "OK");
        ui().ClearStack(staysActive);
        Step();
        EXPECT_EQ(ui().gameObject()->activeSelf(), staysActive);
        // `held` keeps the entry of the first round, so the last one is this round's. It is called
        // after its popup was cleared and must do no harm.
        held.back()();

        // ClearStack(false) leaves the interface inactive. After ClearStack(true) this changes
        // nothing.
        ui().gameObject()->SetActive(true);
        popups().CreateErrorPopUp("", "Fresh", "OK");
        StepSeconds(0.2);
        EXPECT_EQ(VisibleTexts(), (Texts{"Fresh", "OK"}));
        PressBack();
        EXPECT_EQ(VisibleTexts(), Texts{});
    }
}

TEST_F(PopupsTest, QueuedFadesEachCoverAndUncover) {
    Texts events;
    popups().CreateOkPopUp("", "Hello", "OK");
    // The fade stays covered until the operation kept by Hold() is called. Its last callback
    // reports the end, after uncovering.
    popups().FadeUI(0.1f, Hold(), {0, 0, 0, 0}, [&] { events.push_back("first"); }, "Wait");
    popups().FadeUI(0.1f, {}, Color::white, [&] { events.push_back("second"); });
    StepSeconds(1);
    PressBack();
    Tap("Frame/Ok");
    // Hello lies under the cover and is still open, so neither the back key nor the tap got
    // through.
    EXPECT_TRUE(IsShown("Hello"));
    EXPECT_TRUE(IsShown("Wait"));
    // The fully clear colour that was passed gives a black cover. White would mean that the second
    // fade had already begun.
    EXPECT_EQ(GameObject::Find("Cover/Colour")->GetComponent<Widget>()->color, Color::black);
    EXPECT_EQ(events, Texts{});

    held.at(0)();
    StepSeconds(1);
    EXPECT_EQ(events, (Texts{"first", "second"}));
    EXPECT_FALSE(GameObject::Find("FadeBackground"));
    EXPECT_FALSE(popups().isBlocking());
}

TEST_F(PopupsTest, AFadeCutShortEndsExactlyOnce) {
    enum Stage { Covering, Covered, Uncovering };
    for (const Stage stage : {Covering, Covered, Uncovering}) {
        SCOPED_TRACE(stage);
        int ends = 0;
        held.clear();
        ui().gameObject()->SetActive(true);
        popups().FadeUI(0.2f, Hold(), Color::black, [&] { ++ends; });
        // With a fade time of 0.2, 0.1 seconds stops half way through covering, while 0.5 is
        // enough to be covered and waiting.
        StepSeconds(stage == Covering ? 0.1 : 0.5);
        if (stage == Uncovering) held.at(0)();
        ui().ClearStack(false);
        Step();
        // Empty if the cover was cut short before it was complete, hence the loop. In the
        // Uncovering round this calls the same operation a second time, and the end must still be
        // reported once.
        for (const Action<>& uncover : held) uncover();
        StepSeconds(1);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(popups().isBlocking());
    }
}

TEST_F(PopupsTest, AFadeThatFollowsAnotherStillEndsWhenCutShort) {
    Texts events;
    popups().FadeUI(0.1f, {}, Color::black, [&] { events.push_back("first"); });
    popups().FadeUI(0.2f, Hold(), Color::black, [&] { events.push_back("second"); });
    // Time for the first fade to end and the second to start. The second cannot end by itself,
    // since Hold() keeps its uncover operation.
    StepSeconds(0.6);
    EXPECT_EQ(events, Texts{"first"});

    ui().ClearStack(false);
    Step();
    // Clearing alone ends the second fade, though its uncover operation was not called.
    EXPECT_EQ(events, (Texts{"first", "second"}));
    ui().gameObject()->SetActive(true);
    popups().FadeUI(0.1f, {}, Color::black, [&] { events.push_back("third"); });
    StepSeconds(1);
    EXPECT_EQ(events, (Texts{"first", "second", "third"}));
}

TEST_F(PopupsTest, SlideInsTakeTurnsAndSurviveAClearedQueue) {
    RewardBranch reward;
    const auto isSliding = [] { return GameObject::Find("SlideIns/Slidein_DailyChallenge"); };
    ui().slideInsManager->CreateDailyChallengeSlideIn(reward);
    ui().slideInsManager->CreateDailyChallengeSlideIn(reward);
    // Two slide-ins in turn are still busy at 6.6 seconds and done at 7.2, so one takes between
    // 3.3 and 3.6.
    StepSeconds(6.6);
    EXPECT_TRUE(isSliding());
    StepSeconds(0.6);
    EXPECT_FALSE(isSliding());

    ui().slideInsManager->CreateDailyChallengeSlideIn(reward);
    ui().slideInsManager->CreateDailyChallengeSlideIn(reward);
    // Drops the slide-in that waits but lets the current one finish: it is there at 3.2 seconds,
    // and nothing follows it at 3.8.
    ui().slideInsManager->ClearStack();
    StepSeconds(3.2);
    EXPECT_TRUE(isSliding());
    StepSeconds(0.6);
    EXPECT_FALSE(isSliding());

    // Clearing the whole interface destroys the slide-in on its way, and starts nothing after it.
    ui().slideInsManager->CreateDailyChallengeSlideIn(reward);
    ui().slideInsManager->CreateDailyChallengeSlideIn(reward);
    StepSeconds(1);
    ui().ClearStack(true);
    Step();
    EXPECT_FALSE(isSliding());
    StepSeconds(4);
    EXPECT_FALSE(isSliding());
    // The manager must not go on waiting for the destroyed slide-in, or this one would not start.
    ui().slideInsManager->CreateDailyChallengeSlideIn(reward);
    StepSeconds(1);
    EXPECT_TRUE(isSliding());
    StepSeconds(3);
    EXPECT_FALSE(isSliding());
}

TEST_F(PopupsTest, AnAnswerThatClearsTheMenusLeavesThemUsable) {
    for (const bool staysActive : {true, false}) {
        SCOPED_TRACE(staysActive);
        const auto clearThenClose = [staysActive](Action<> close) {
            // The menus are cleared from inside the answer of a popup that belongs to them, and
            // its close operation is called after that. Second, still queued at that moment, must
            // not appear.
            ui().ClearStack(staysActive);
            close();
        };
        popups().CreateErrorPopUp("", "First", "OK", clearThenClose);
        popups().CreateErrorPopUp("", "Second", "OK");
        StepSeconds(0.2);
        PressBack();
        Step();
        EXPECT_EQ(VisibleTexts(), Texts{});
        EXPECT_FALSE(popups().isBlocking());

        ui().gameObject()->SetActive(true);
        popups().CreateErrorPopUp("", "Fresh", "OK");
        StepSeconds(0.2);
        Tap("Frame/Ok");
        Step();
        EXPECT_EQ(VisibleTexts(), Texts{});
    }
}

}  // namespace

}  // namespace gorath
