#include "drive/Command.h"
#include "drive/road/Road.h"

namespace gorath::drive {
namespace {

const bool isRegistered = Register({
    "road",
    "Play rounds of the main road by taps, from the launch through a match back to the main menu",
    {{"--seed", "the seed of all chance", "1"},
     {"--rounds", "how many rounds to play", "1"},
     {"--patience", "seconds without anything to tap before a round is stuck", "30"},
     {"--open", "a screen to open after the launch, such as AncientUnitsScreen", ""}},
    [](const Arguments& arguments, Json& report) {
        Road road(arguments.Number<int>("--seed"), report);
        const std::string screen = arguments.Text("--open");
        road.Play({.rounds = arguments.Number<int>("--rounds"),
                   .patience = arguments.Number<double>("--patience"),
                   .afterLaunch = screen.empty() ? "" : "open-screen " + screen});
    },
});

}  // namespace
}  // namespace gorath::drive
