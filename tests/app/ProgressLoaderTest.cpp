/*
 * Checks that the loader runs its steps in order, spreads the progress bar over them by weight and
 * calls back once at the end. Steps leave a letter in a shared trace and completion leaves a dot,
 * so one string shows both order and ending; "ab." means that a and b ran and the run finished.
 * The clock is stepped by hand, which lets a test look between two steps.
 */
#include "app/ProgressLoader.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/scene/Time.h"
#include "support/ExpectedErrors.h"
#include "support/engine/WorldTest.h"

namespace gorath {
namespace {

class ProgressLoaderTest : public WorldTest {
protected:
    void Load() {
        loader->Load([this] { trace += '.'; }, [this](float value) { bar.push_back(value); },
                     [this](std::string text) { texts.push_back(text); });
    }
    Action<> Note(char mark) {
        return [this, mark] { trace += mark; };
    }

    const Ref<ProgressLoader> loader = Spawn<ProgressLoader>();
    std::string trace;
    std::vector<float> bar;
    std::vector<std::string> texts;
};

// The weights 1 and 4 give the first step a fifth of the bar. After 0.5 seconds only a has run,
// after 2.9 b has too, and by 3.2 the run is over. A step without a text still reports an empty
// one.
TEST_F(ProgressLoaderTest, StepsShareTheTimeByWeightAndTheBarEndsFull) {
    loader->AddLoadAction(1, Note('a'), "first");
    loader->AddLoadAction(4, Note('b'));
    Load();
    StepSeconds(0.5);
    EXPECT_EQ(trace, "a");
    StepSeconds(2.4);
    EXPECT_EQ(trace, "ab");
    StepSeconds(0.3);
    EXPECT_EQ(trace, "ab.");
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_EQ(bar.back(), 1);
    EXPECT_THAT(texts, testing::ElementsAre("first", ""));
    EXPECT_TRUE(loader->LoadActions.empty());
}

TEST_F(ProgressLoaderTest, ASlowStepHoldsTheBarAndDeactivationAbandonsTheRun) {
    Action<> finishStep;
    // Keeps the step's completion callback instead of calling it, so the step lasts until the test
    // says so. The bar waits at 0.5, the end of the first of two equal shares.
    loader->AddLoadAction(1, [&](Action<> done, ProgressLoader::Print) { finishStep = done; });
    loader->AddLoadAction(1, Note('b'));
    Load();
    StepSeconds(10);
    EXPECT_EQ(bar.back(), 0.5f);
    finishStep();
    loader->gameObject()->SetActive(false);
    loader->gameObject()->SetActive(true);
    StepSeconds(10);
    EXPECT_EQ(trace, "b");
}

TEST_F(ProgressLoaderTest, WithoutABarNothingWaitsAndAMissingStepEndsTheRun) {
    ExpectError("Loader finished early because of no callback");
    loader->AddLoadAction(1, Note('a'));
    loader->AddLoadAction(1, ProgressLoader::Step());
    loader->AddLoadAction(1, Note('c'));
    // No frame is stepped before the check, so without a bar the whole run happens inside this
    // call. The empty second step ends it: c never runs, but the completion does.
    loader->Load(Note('.'));
    EXPECT_EQ(trace, "a.");
}

TEST_F(ProgressLoaderTest, AnEmptyListEndsAtOnceAndAStoppedClockHoldsTheBar) {
    Load();
    EXPECT_EQ(trace, ".");
    EXPECT_THAT(bar, testing::ElementsAre(0));

    // With the clock stopped the first step still runs, while the bar stays at 0 and the
    // completion dot is held back until time moves again.
    Time::SetTimeScale(0);
    StepSeconds(0.1);
    loader->AddLoadAction(1, Note('a'));
    Load();
    StepSeconds(10);
    EXPECT_EQ(trace, ".a");
    EXPECT_EQ(bar.back(), 0);
    Time::SetTimeScale(1);
    StepSeconds(3.1);
    EXPECT_EQ(trace, ".a.");
}

}  // namespace
}  // namespace gorath
