#include "drive/Command.h"
#include "drive/monkey/Monkey.h"

namespace gorath::drive {
namespace {

const bool isRegistered = Register({
    "monkey",
    "Tap, drag, type and go back at random over the whole game while the service fails at times",
    {{"--seed", "the seed of all chance", "1"},
     {"--minutes", "how long to play, in game time", "10"},
     {"--fail-share", "the share of actions after which the service fails its calls", "0.15"},
     {"--patience", "seconds in which nothing on screen changes before the game is stuck", "30"},
     {"--pictures", "a folder for a picture of the screen each time it is stuck", ""}},
    [](const Arguments& arguments, Json& report) {
        Monkey monkey(arguments.Number<std::uint64_t>("--seed"), report);
        monkey.Play({.minutes = arguments.Number<double>("--minutes"),
                     .failShare = arguments.Number<double>("--fail-share"),
                     .patience = arguments.Number<double>("--patience"),
                     .pictures = arguments.Text("--pictures")});
    },
});

}  // namespace
}  // namespace gorath::drive
