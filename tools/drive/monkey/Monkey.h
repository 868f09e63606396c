#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/json/Json.h"
#include "drive/monkey/Targets.h"
#include "drive/script/Script.h"

namespace gorath {
class Component;
class GameSceneController;
}  // namespace gorath

namespace gorath::drive {

/// Plays the whole game as a careless stranger would: from the launch it taps, drags, types and
/// presses the back key at random, mostly on what answers, while the offline service fails a share
/// of its calls. Matches run until a random moment, then are won or given up, so that the results
/// follow; now and then the tutorial is replayed through the test tools.
class Monkey {
public:
    struct Options {
        /// Of game time, on the stepped clock.
        double minutes = 10;
        /// The share of actions after which the service fails its calls until the next action.
        double failShare = 0.15;
        /// Seconds in which nothing on screen changes, with the monkey at work, before it is stuck.
        double patience = 30;
        /// When not empty, a picture of the screen is saved in this folder each time it is stuck.
        std::string pictures;
    };

    Monkey(std::uint64_t seed, Json& report);

    /// Launches the game, plays, and writes the figures into the report.
    void Play(const Options& options);

private:
    /// Starts the game, or starts it again once it has been quit, as a player would.
    void Launch();
    /// Notes what is on screen, and whether it has changed in time.
    void Look();
    void Act();
    void ActInMatch(GameSceneController& session);
    void EndMatch(GameSceneController& session);
    bool ReplayTutorial();
    void CloseDeveloperWindows();
    /// Taps the control that a field of the module names; false when it cannot be tapped.
    bool TapControl(Component* module, std::string_view field);
    void FailSomeCalls();
    void NoteGrowth();

    void Tap(const std::vector<Target>& targets);
    void TapAnywhere();
    void Drag(const std::vector<Target>& targets, float reach);
    void Wheel(const std::vector<Target>& targets);
    void TypeSomething();
    void PressBack();
    void Wait(double seconds);

    /// Game time since the first launch.
    double Now() const;
    double Chance() { return std::uniform_real_distribution<double>(0, 1)(random); }
    double Between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    }
    std::size_t Below(std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    }

    Options options;
    Json& report;
    const std::uint64_t seed;
    std::mt19937_64 random;
    std::string size;
    std::unique_ptr<Script> script;
    /// The game time of the runs before this one.
    double earlierSeconds = 0;
    int restarts = 0;
    /// Whether the player of this launch answers the age gate as a grown-up.
    bool isGrownUp = false;
    int ageGateAnswers = 0;
    std::set<std::string> screens;
    /// What was on screen when it last changed, and the controls tapped since.
    std::string shown;
    std::string shownWords;
    double shownSince = 0;
    std::set<std::string> tried;
    int actions = 0;
    int stuck = 0;

    Ref<GameSceneController> match;
    double matchBegan = 0;
    double matchSeconds = 0;
    bool isEndingMatch = false;
    bool hasAutopilot = false;
    bool isAwaitingResults = false;
    int matches = 0;
    bool hasPlayedSinceLaunch = false;
    int results = 0;
    double tutorialDue = 0;
    int tutorials = 0;

    /// Resident memory on arrivals at the main menu in this launch, after its first match and
    /// before.
    std::vector<double> afterMatchMiB;
    std::vector<double> menuMiB;
    /// The largest growth of any launch so far.
    double growth = 0;
};

}  // namespace gorath::drive
