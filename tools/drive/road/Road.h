#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/json/Json.h"
#include "drive/script/Script.h"

namespace gorath::drive {

/// Walks the main road by taps, as a player would: launch, the chooser and login as they show,
/// the main menu, Play, the ancient units screen, the loading screen, a match that the computer
/// plays for the local side, the results tapped through, and the main menu again.
class Road {
public:
    struct Options {
        int rounds = 1;
        /// Seconds without anything to tap on before a round counts as stuck.
        double patience = 30;
        /// A screen to open from the main menu when its play button is not there to tap.
        std::string openFromMenu;
        /// When above 0, each match is won for the local side after this many seconds.
        double matchSeconds = 0;
        /// When not empty, a picture of each part is saved in this folder as it first shows.
        std::string pictures;
    };

    /// The parts of a round, in order.
    enum class Stage { Launch, Menu, Ancients, Loading, Match, Results, BackOnMenu };

    Road(std::uint64_t seed, Json& report) : script(seed, report) {}

    /// Plays the rounds, and writes the figures into the report.
    void Play(const Options& options);

    Script script;

private:
    /// Taps the next thing on the road; true while a match plays on by itself.
    bool Advance();
    /// Steps until a round ends on the main menu, or until it is stuck.
    bool PlayRound(double patience);

    /// Taps a unit that may be taken, when the one shown may not.
    void PickUnlockedAncient();
    /// Taps what a hint's highlight lifts above its shade, the only way on while it is up; true if
    /// it tapped.
    bool FollowHighlight();
    void Reach(Stage stage);
    void TakePicture(const std::string& name);

    std::string openFromMenu;
    double matchSeconds = 0;
    double matchBegan = 0;
    bool hasEnteredMatch = false;
    bool hasSeenResults = false;
    /// The furthest part of any round.
    Stage furthest = Stage::Launch;
    std::optional<double> firstMenuSeconds;
    std::string pictures;
    int picturesTaken = 0;
};

}  // namespace gorath::drive
