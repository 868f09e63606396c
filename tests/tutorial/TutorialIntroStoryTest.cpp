// The picture story before the first tutorial match: only that match has one, it plays by itself
// on game time to its end, and closing it takes it away.

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "support/engine/WorldTest.h"
#include "tutorial/intro/UITutorialStoryController.h"
#include "tutorial/intro/UITutorialStoryManager.h"

namespace gorath {
namespace {

class TutorialIntroStoryTest : public WorldTest {
protected:
    // Putting the time scale back here also covers a test that a failed ASSERT ends while the
    // story is paused.
    ~TutorialIntroStoryTest() override { Time::SetTimeScale(1); }

    static UITutorialStoryManager& stories() { return *UITutorialStoryManager::instance(); }
    // Needs an open story: the manager's controller is dereferenced, and the cast throws if it is
    // of another class. A test that uses it first asserts that the controller exists.
    static UIBasicsTutorialStoryController& story() {
        return dynamic_cast<UIBasicsTutorialStoryController&>(*stories().tutorialStoryController);
    }
};

TEST_F(TutorialIntroStoryTest, OnlyTheFirstMatchHasAStoryAndClosingNothingIsHarmless) {
    // Closing comes first on purpose, while no story has been opened.
    stories().CloseTutorialStory();
    for (const int match : {1, 5, -1}) {
        stories().InitTutorialStory(match);
        EXPECT_FALSE(stories().tutorialStoryController) << match;
        EXPECT_FALSE(stories().isDone()) << match;
    }
}

TEST_F(TutorialIntroStoryTest, TheStoryPlaysItsPanelsOnGameTimeToItsEnd) {
    stories().InitTutorialStory(0);
    ASSERT_TRUE(stories().tutorialStoryController);
    Step(2);
    const Vector3 orbStart = story().orbDefaultPosition;
    EXPECT_EQ(story().hand->alpha(), 0) << "the hand waits for its turn";
    StepSeconds(1);
    EXPECT_GT(story().panels[0]->alpha(), 0.99f);
    EXPECT_LT(story().panels[1]->alpha(), 0.01f);

    // A paused battle holds the story where it is.
    Time::SetTimeScale(0);
    // These 20 seconds count for nothing in the story, since game time stands still; the second
    // panel must stay hidden throughout.
    StepSeconds(20);
    EXPECT_FALSE(stories().isDone());
    EXPECT_LT(story().panels[1]->alpha(), 0.01f);
    Time::SetTimeScale(1);

    StepSeconds(3.5);
    EXPECT_NE(story().orb->transform()->localPosition(), orbStart) << "the orb has been dragged";
    EXPECT_GT(story().spawnedUnit->alpha(), 0.99f);
    // The story has played 1 + 3.5 = 4.5 seconds and two frames so far. This step takes it to
    // about one second before its end, and the next one carries it over.
    StepSeconds(UIBasicsTutorialStoryController::storySeconds - 5.5);
    EXPECT_FALSE(stories().isDone());
    StepSeconds(1);
    EXPECT_TRUE(stories().isDone());
    EXPECT_GT(story().panels[2]->alpha(), 0.99f);
    EXPECT_GT(story().village71HP->alpha(), 0.99f);
    EXPECT_EQ(story().village100HP->alpha(), 0);
    // Angles read from 0 to 360, so a turn of -48 degrees shows as 312.
    EXPECT_NEAR(story().cannon->transform()->localEulerAngles().z, 360 - 48, 0.5);

    stories().CloseTutorialStory();
    // The step gives the removal a frame to take effect before the controller is checked.
    Step();
    EXPECT_FALSE(stories().tutorialStoryController);
    EXPECT_FALSE(stories().isDone());
}

}  // namespace
}  // namespace gorath
