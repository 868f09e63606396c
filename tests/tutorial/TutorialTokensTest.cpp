// Which rival, hearts and crosses the story frame and the tutorial results show, over a tutorial of
// two rivals with three matches each.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "service/model/LocalPlayer.h"
#include "tutorial/TutorialTokens.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {
namespace {

using namespace TutorialTokens;
using enum Heart;
using Branch = StoryFrame::Branch;
using testing::ElementsAre;

// The planning functions take a player and a list of matches and return plain data, so no battle
// or scene is needed.
class TutorialTokensTest : public testing::Test {
protected:
    TutorialTokensTest() {
        for (int i = 0; i < 6; ++i) {
            // The ID equals the place in the list, so the current and previous numbers expected
            // below can be read either way.
            records[i].ID = i;
            // The rival met first has the higher ID, 7 before 4, so sorting by ID would be
            // noticed.
            records[i].rules.aiGorath.gorathID = i < 3 ? 7 : 4;
            matches.push_back(&records[i]);
        }
    }

    LocalPlayer Player(int step, std::vector<std::string> tips = {}) const {
        LocalPlayer player;
        player.TutorialMatches = step;
        // The matches are 0 to 5, so step 6 means that the last one has been won.
        player.TutorialCompleted = step >= 6;
        player.TipsSeen.insert(tips.begin(), tips.end());
        return player;
    }

    // The list below points into this array, which therefore has to stay where it is for as long
    // as the list is used.
    TutorialMatchData records[6];
    std::vector<const TutorialMatchData*> matches;
};

TEST_F(TutorialTokensTest, RivalsAreTakenInOrderOfMeeting) {
    const std::vector<Rival> rivals = Rivals(matches);
    ASSERT_EQ(rivals.size(), 2u);
    EXPECT_EQ(rivals[0].gorathID, 7);
    EXPECT_THAT(rivals[0].matches, ElementsAre(0, 1, 2));
    EXPECT_THAT(rivals[1].matches, ElementsAre(3, 4, 5));
}

TEST_F(TutorialTokensTest, TheStoryFrameCrossesEachRivalOnceAndEndsOnTheLock) {
    // The tip Gorath_Token_7 records that the crossing of the first rival has been shown. At step
    // 3 without it the frame is NewOpponent with all hearts hidden. With it the frame is Static,
    // with the first rival crossed and the second one's hearts open. At step 6 current stays at 5
    // and doesn't wrap round to 0.
    const struct {
        int step;
        std::vector<std::string> tips;
        Branch branch;
        int current, previous;
        std::vector<Heart> first, second;
    } cases[] = {
        {0, {}, Branch::Static, 0, -1, {Open, Open, Open}, {Hidden, Hidden, Hidden}},
        {2, {}, Branch::Static, 2, 1, {Crossed, Crossed, Open}, {Hidden, Hidden, Hidden}},
        // The first rival is beaten: its token is crossed, then the next one's hearts grow.
        {3, {}, Branch::NewOpponent, 3, 2, {Hidden, Hidden, Hidden}, {Hidden, Hidden, Hidden}},
        {3,
         {"Gorath_Token_7"},
         Branch::Static,
         3,
         2,
         {Crossed, Crossed, Crossed},
         {Open, Open, Open}},
        {5,
         {"Gorath_Token_7"},
         Branch::Static,
         5,
         4,
         {Crossed, Crossed, Crossed},
         {Crossed, Crossed, Open}},
        {6,
         {"Gorath_Token_7"},
         Branch::Final,
         5,
         4,
         {Crossed, Crossed, Crossed},
         {Hidden, Hidden, Hidden}},
        {6,
         {"Gorath_Token_7", "Gorath_Token_4"},
         Branch::Static,
         5,
         4,
         {Crossed, Crossed, Crossed},
         {Crossed, Crossed, Crossed}},
    };
    for (const auto& c : cases) {
        const StoryFrame frame = PlanStoryFrame(Player(c.step, c.tips), matches);
        EXPECT_EQ(frame.branch, c.branch) << c.step;
        EXPECT_EQ(frame.current, c.current) << c.step;
        EXPECT_EQ(frame.previous, c.previous) << c.step;
        EXPECT_EQ(frame.hearts[0], c.first) << c.step;
        EXPECT_EQ(frame.hearts[1], c.second) << c.step;
    }
    // The first rival is not disabled here although step 3 already belongs to the second one.
    const StoryFrame crossing = PlanStoryFrame(Player(3), matches);
    EXPECT_THAT(crossing.disabled, ElementsAre(false, true)) << "the beaten rival is featured";
}

TEST_F(TutorialTokensTest, TheResultsCrossTheHeartOfAWinAndBreakTheTokenOfTheLast) {
    // After a win the step has already moved on, so the match just won is step - 1. Step 2 gives
    // match 1 and heart 1, and step 6 gives match 5, the third of rival 4, so heart 2. That heart
    // is still Open in the list because its crossing is yet to be animated. Winning a rival's
    // third match also breaks the token. A defeat leaves the step alone and animates no heart,
    // hence -1.
    const struct {
        int step;
        bool won;
        std::vector<std::string> tips;
        int gorath, heart;
        bool breaks, fresh;
        std::vector<Heart> hearts;
    } cases[] = {
        {1, true, {}, 7, 0, false, false, {Open, Open, Open}},
        {2, true, {}, 7, 1, false, false, {Crossed, Open, Open}},
        {3, true, {}, 7, 2, true, false, {Crossed, Crossed, Open}},
        {2, false, {}, 7, -1, false, false, {Crossed, Crossed, Open}},
        // A defeat right after the token broke shows the next rival untouched.
        {3, false, {"Gorath_Token_Animation_7"}, 4, -1, false, true, {Open, Open, Open}},
        // A defeat before any win has nothing to cross and nothing to break.
        {0, false, {}, 7, -1, false, true, {Open, Open, Open}},
        {6, true, {"Gorath_Token_Animation_7"}, 4, 2, true, false, {Crossed, Crossed, Open}},
    };
    for (const auto& c : cases) {
        const Results results = PlanResults(Player(c.step, c.tips), c.won, matches);
        // The step and the outcome are printed without a space: "31" is a win at step 3, "20" a
        // defeat at step 2.
        EXPECT_EQ(results.gorathID, c.gorath) << c.step << c.won;
        EXPECT_EQ(results.heartToAnimateOut, c.heart) << c.step << c.won;
        EXPECT_EQ(results.breakToken, c.breaks) << c.step << c.won;
        EXPECT_EQ(results.fresh, c.fresh) << c.step << c.won;
        EXPECT_EQ(results.hearts, c.hearts) << c.step << c.won;
    }
}

}  // namespace
}  // namespace gorath
