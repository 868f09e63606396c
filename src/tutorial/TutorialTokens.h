#pragma once

#include <set>
#include <string>
#include <vector>

namespace gorath {

struct LocalPlayer;
struct TutorialMatchData;

/// The rivals of the tutorial, each with a token and one heart per match against them, and what
/// the story frame and the tutorial results show of them for a player.
namespace TutorialTokens {

/// The tip of a rival whose token has been crossed out on the story frame.
inline constexpr const char* GORATH_TOKEN_ANIMATED = "Gorath_Token_";
/// The tip of a rival whose token has broken on the tutorial results.
inline constexpr const char* GORATH_TOKEN_ANIMATION_TIP = "Gorath_Token_Animation_";
inline constexpr const char* TOURNAMENT_CELEBRATION_TIP = "TournamentUnlockedCelebration";

/// One rival of the tutorial and the positions of its matches in the tutorial.
struct Rival {
    int gorathID = 0;
    std::vector<int> matches;
};

/// The tutorial matches of the design data, in order.
std::vector<const TutorialMatchData*> TutorialMatches();

/// In order of first meeting.
std::vector<Rival> Rivals(const std::vector<const TutorialMatchData*>& matches);

/// How a heart is drawn: hidden, open, or crossed out (and dimmed).
enum class Heart { Hidden, Open, Crossed };

/// What the story frame shows between two tutorial matches.
struct StoryFrame {
    enum class Branch {
        /// Nothing to animate: the current rival's hearts, those behind the player crossed.
        Static,
        /// The tutorial is over: the last rival's token is crossed and the tournament unlocks.
        Final,
        /// The previous rival's token is crossed, then the new rival's hearts grow.
        NewOpponent,
    };

    Branch branch = Branch::Static;
    int current = 0;
    /// -1 before the first match.
    int previous = -1;
    int currentGorath = 0;
    int previousGorath = -1;
    /// Per rival, per heart, as the frame starts.
    std::vector<std::vector<Heart>> hearts;
    /// Rivals whose cell is shown dimmed, with the finished cross when their token is crossed.
    std::vector<bool> disabled;
    std::vector<bool> crossed;
};

StoryFrame PlanStoryFrame(const LocalPlayer& player,
                          const std::vector<const TutorialMatchData*>& matches);

/// What the tutorial results show of the rival of the match just played.
struct Results {
    /// The tutorial match whose rival is shown.
    int match = 0;
    int gorathID = 0;
    /// The rival's token broke before: the next rival is shown with all hearts open.
    bool fresh = false;
    std::vector<Heart> hearts;
    /// The heart that is crossed out after the gold count, or -1.
    int heartToAnimateOut = -1;
    /// The token breaks after that heart.
    bool breakToken = false;
};

Results PlanResults(const LocalPlayer& player, bool won,
                    const std::vector<const TutorialMatchData*>& matches);

}  // namespace TutorialTokens
}  // namespace gorath
