/*
 * Checks how battle points turn into stars, flights, a multiplier, the win streak and bounces of
 * the frame. OpenWithPoints opens a win that paid nothing else, and the tests then step frame by
 * frame, remembering whether something was ever seen, because it may be gone again by the end.
 * Where several amounts share a test, ClearStack removes each screen before the next opens.
 */
#include <algorithm>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "screens/results/GameOverScreenStars.h"
#include "screens/results/ResultsTest.h"

namespace gorath {
namespace {

class GameOverStarsTest : public ResultsTest {
protected:
    /// The places in the template of the stars in use.
    std::vector<int> ActiveStars() const {
        std::vector<int> places;
        for (const auto& star : screen->activeBpIcons) {
            places.push_back(static_cast<int>(std::ranges::find(screen->bpIcons, star) -
                                              screen->bpIcons.begin()));
        }
        return places;
    }
};

TEST_F(GameOverStarsTest, ThePointsChooseTheStarsTheirMultiplierAndTheirFlights) {
    struct Case {
        int amount, bonus;
        std::vector<int> stars;
        const char* multiplier;
        int flights;
    };
    // One point uses the middle star, two the outer ones, three or more all of them. The
    // multiplier is (amount + bonus) / amount in whole numbers, shown from 2 up: 3 and 3 give 2
    // and so 6 flights, 2 and 1 give 3 / 2 = 1 and no label. Zero points still leave the middle
    // star, with no flight.
    for (const Case& c : {Case{0, 0, {1}, "", 0}, Case{1, 0, {1}, "", 1}, Case{2, 0, {0, 2}, "", 2},
                          Case{2, 1, {0, 2}, "", 2}, Case{3, 3, {0, 1, 2}, "2", 6},
                          Case{5, 0, {0, 1, 2}, "", 3}, Case{1, 2, {1}, "3", 3}}) {
        SCOPED_TRACE(testing::Message() << c.amount << " and " << c.bonus);
        const int before = model().Tournament.you->BattlePoints;
        OpenWithPoints(c.amount, c.bonus);
        EXPECT_EQ(ActiveStars(), c.stars);

        bool multiplied = false;
        for (double left = 30; left > 0 && !screen->HasClickHandler(Handler::Continue);
             left -= frameSeconds) {
            Step();
            // With no multiplier expected, an enabled but empty label would match as well and fail
            // the case.
            multiplied |= std::ranges::any_of(screen->activeBpIcons, [&](const auto& star) {
                return star->multiplier->enabled() && star->multiplier->text == c.multiplier;
            });
        }
        ASSERT_TRUE(screen->HasClickHandler(Handler::Continue));
        EXPECT_EQ(multiplied, *c.multiplier != '\0');
        EXPECT_EQ(screen->shownEntry()->BattlePoints, before + c.flights);
        EXPECT_EQ(model().Tournament.you->BattlePoints, before);
        ui().ClearStack(true);
    }
}

TEST_F(GameOverStarsTest, TheWinStreakShowsForTwoPointsOrMore) {
    for (const int amount : {1, 2}) {
        OpenWithPoints(amount, 0);
        bool shown = false;
        for (double left = 5; left > 0; left -= frameSeconds) {
            Step();
            shown |= !screen->_winstreakLabel->text.empty();
        }
        EXPECT_EQ(shown, amount >= 2) << amount;
        ui().ClearStack(true);
    }
}

TEST_F(GameOverStarsTest, TheFrameGrowsInAndBouncesOnceForEachStar) {
    OpenWithPoints(3, 0);
    EXPECT_EQ(screen->_animation->transform()->localScale().x, 0);
    int bounces = 0;
    bool bouncing = false;
    for (double left = 6; left > 0; left -= frameSeconds) {
        Step();
        const bool now = screen->_animation->IsPlaying(screen->_gameOverBounce->name);
        // Adds one only where a bounce starts: playing states 0, 1, 1, 0, 1 count 2.
        bounces += now && !bouncing;
        bouncing = now;
    }
    EXPECT_EQ(bounces, 3);
    EXPECT_FLOAT_EQ(screen->_animation->transform()->localScale().x, 1);
}

}  // namespace
}  // namespace gorath
