/*
 * Works out which opponent tokens and hearts the tutorial shows, and draws nothing itself. Rivals
 * groups the matches by opponent, and both plans combine those groups with the player's match
 * counter and the tips already seen. PlanStoryFrame covers every opponent with one of them
 * featured, while PlanResults covers the single opponent of a match result. The player is only
 * read, so the same plan comes back until the counter, the completion flag or the tips change.
 */
#include "tutorial/TutorialTokens.h"

#include <algorithm>

#include "gamedata/InterfaceStaticData.h"
#include "service/model/LocalPlayer.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath::TutorialTokens {
namespace {

int Wrap(int index, int count) {
    // The second remainder brings negative indices into range: with a count of 5, -1 gives -1,
    // then 4. `count` must not be 0, which is why both plans return early when there are no
    // matches.
    return ((index % count) + count) % count;
}

int GorathOf(const TutorialMatchData& match) {
    return match.rules.aiGorath.gorathID;
}

bool Seen(const LocalPlayer& player, const char* prefix, int gorathID) {
    // The tip is kept per opponent and not per match, so all matches against one gorath share it.
    return player.TipsSeen.contains(prefix + std::to_string(gorathID));
}

int RivalIndex(const std::vector<Rival>& rivals, int gorathID) {
    const auto found = std::ranges::find(rivals, gorathID, &Rival::gorathID);
    return found == rivals.end() ? -1 : static_cast<int>(found - rivals.begin());
}

}  // namespace

std::vector<const TutorialMatchData*> TutorialMatches() {
    std::vector<const TutorialMatchData*> matches;
    // The pointers are borrowed: the static data goes on owning the matches.
    for (const auto& match : InterfaceStaticData::tutorialMatches()) matches.push_back(match.get());
    return matches;
}

std::vector<Rival> Rivals(const std::vector<const TutorialMatchData*>& matches) {
    std::vector<Rival> rivals;
    for (int i = 0; i < static_cast<int>(matches.size()); ++i) {
        const int gorathID = GorathOf(*matches[static_cast<std::size_t>(i)]);
        // Rivals keep the order of their first match, and a later match joins its existing entry.
        // Opponents 7, 7, 9, 7 give 7 with matches 0, 1, 3 and 9 with match 2.
        const int index = RivalIndex(rivals, gorathID);
        if (index < 0) {
            rivals.push_back({gorathID, {i}});
        } else {
            rivals[static_cast<std::size_t>(index)].matches.push_back(i);
        }
    }
    return rivals;
}

StoryFrame PlanStoryFrame(const LocalPlayer& player,
                          const std::vector<const TutorialMatchData*>& matches) {
    StoryFrame frame;
    const int count = static_cast<int>(matches.size());
    if (count == 0) return frame;
    const int step = player.TutorialMatches;
    const bool completed = player.TutorialCompleted;
    frame.current = completed ? count - 1 : Wrap(step, count);
    // With 5 matches, step 3 gives current 3 and previous 2, step 0 has no previous (-1), and a
    // completed tutorial gives 4 and 3. A completed tutorial of one match also ends at -1.
    frame.previous = completed ? std::max(count - 2, -1) : step >= 1 ? Wrap(step - 1, count) : -1;
    frame.currentGorath = GorathOf(*matches[static_cast<std::size_t>(frame.current)]);
    if (frame.previous >= 0)
        frame.previousGorath = GorathOf(*matches[static_cast<std::size_t>(frame.previous)]);

    using enum StoryFrame::Branch;
    // Due only when the opponent has changed and the old one's token has not been animated yet. It
    // is tested before the Final branch and so takes precedence over it.
    const bool crossDue = frame.previous >= 0 && frame.previousGorath != frame.currentGorath &&
                          !Seen(player, GORATH_TOKEN_ANIMATED, frame.previousGorath);
    if (crossDue) {
        frame.branch = NewOpponent;
    } else if (completed && !Seen(player, GORATH_TOKEN_ANIMATED, frame.currentGorath)) {
        frame.branch = Final;
    }
    // The one cell that is lit or about to be crossed.
    const int featured = frame.branch == NewOpponent ? frame.previousGorath : frame.currentGorath;

    for (const Rival& rival : Rivals(matches)) {
        const bool tokenCrossed = Seen(player, GORATH_TOKEN_ANIMATED, rival.gorathID);
        const bool isFeatured = rival.gorathID == featured;
        // `disabled`, `crossed` and `hearts` each gain one entry per rival, so one index fits all
        // three.
        frame.disabled.push_back(!isFeatured);
        frame.crossed.push_back(!isFeatured && tokenCrossed);
        std::vector<Heart>& hearts = frame.hearts.emplace_back();
        // Each heart stands for its own match. With every rival's matches one after another, as
        // the tutorial has them, that is also its place among all the cells' hearts; a rival met
        // again later still has the right hearts crossed.
        for (const int match : rival.matches) {
            if (!isFeatured) {
                hearts.push_back(tokenCrossed ? Heart::Crossed : Heart::Hidden);
            } else if (frame.branch == Static) {
                // Match indices are compared with the counter: for a rival with matches 2 and 3 at
                // step 3, the first heart is crossed and the second is open.
                hearts.push_back(match < step ? Heart::Crossed : Heart::Open);
            } else {
                hearts.push_back(Heart::Hidden);
            }
        }
    }
    return frame;
}

Results PlanResults(const LocalPlayer& player, bool won,
                    const std::vector<const TutorialMatchData*>& matches) {
    Results results;
    const int count = static_cast<int>(matches.size());
    if (count == 0) return results;
    const int step = player.TutorialMatches;
    // The counter is one ahead of the match shown, so step 3 means match 2. Step 0 would give -1
    // and is raised to 0.
    results.match = std::max(0, step >= 1 ? Wrap(step - 1, count) : -1);
    results.gorathID = GorathOf(*matches[static_cast<std::size_t>(results.match)]);
    // A defeat before any win has nothing to cross or break: the first rival is shown fresh.
    if (Seen(player, GORATH_TOKEN_ANIMATION_TIP, results.gorathID) || (!won && step <= 0)) {
        // Moves on to the match that the counter points at: at step 3, match 3 takes the place of
        // match 2.
        results.match = Wrap(step, count);
        results.gorathID = GorathOf(*matches[static_cast<std::size_t>(results.match)]);
        results.fresh = true;
    }
    const std::vector<Rival> rivals = Rivals(matches);
    const Rival& rival = rivals[static_cast<std::size_t>(RivalIndex(rivals, results.gorathID))];
    const int hearts = static_cast<int>(rival.matches.size());
    // Place of the latest heart in the rival's row; -1 means the row is full. With 3 hearts, steps
    // 1, 2 and 3 give 0, 1 and -1. This fits when the matches before this rival number a multiple
    // of its own, as with groups of equal size.
    const int index = Wrap(step, hearts) - 1;
    if (index < 0) {
        results.hearts.assign(static_cast<std::size_t>(hearts), Heart::Open);
        if (!results.fresh) {
            results.breakToken = true;
            // The last heart stays open because it is the one to animate out: 3 hearts become
            // Crossed, Crossed, Open, with index 2 animated. A rival has at least one match, so
            // `end() - 1` is valid.
            std::fill(results.hearts.begin(), results.hearts.end() - 1, Heart::Crossed);
            results.heartToAnimateOut = hearts - 1;
        }
        return results;
    }
    for (int p = 0; p < hearts; ++p) {
        // A win leaves the latest heart open for its animation, while a defeat shows it crossed
        // already. With 3 hearts and index 1, a win gives Crossed, Open, Open and a defeat gives
        // Crossed, Crossed, Open.
        if (p == index && won) {
            results.hearts.push_back(Heart::Open);
            results.heartToAnimateOut = p;
        } else {
            results.hearts.push_back(p <= index ? Heart::Crossed : Heart::Open);
        }
    }
    return results;
}

}  // namespace gorath::TutorialTokens
