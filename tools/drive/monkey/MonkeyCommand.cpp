#include "drive/Command.h"
#include "drive/Options.h"
#include "drive/monkey/Monkey.h"

namespace gorath::drive {
namespace {

const bool isRegistered = Register({
    "monkey",
    "Tap, drag, type and go back at random over the whole game while the service fails at times",
    {{"--seed", "the seed of all chance", "1", Values::Seed()},
     {"--minutes", "how long to play, in game time", "10",
      Values::Number(0, maxSeconds / 60, false)},
     {"--fail-share", "the share of actions after which the service fails its calls", "0.15",
      Values::Number(0, 1)},
     {"--patience", "seconds in which nothing on screen changes before the game is stuck", "30",
      Values::Positive()},
     {"--pictures", "a folder for a picture of the screen each time it is stuck", "",
      Values::FolderToWriteIn()}},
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
