/*
 * Makes the playing of rounds available as the command "road". The registration happens while
 * namespace-scope constants are initialized, so nothing has to call into here by name. When the
 * command runs, its handler builds a Road on the given seed and report, then hands the other
 * options over in a single Play call, which fills in the report.
 */
#include "base/reflect/TypeInfo.h"
#include "drive/Command.h"
#include "drive/Options.h"
#include "drive/road/Road.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath::drive {
namespace {

/// The class of a screen of the menus. Known before anything runs, while the menu that would open
/// it may well have its play button, and never try it.
std::optional<std::string> ScreenClass(const std::string& value) {
    const TypeInfo* type = TypeRegistry::Find(value);
    // An empty result means the value is accepted; a text is the complaint. A registered class
    // that is not a UIScreen is refused just like an unknown name, the same test that open-screen
    // makes before it pushes the screen.
    if (type && type->IsA(TypeOf<UIScreen>())) return std::nullopt;
    return "expected the class of a screen, such as FrontScreen, not \"" + value.substr(0, 60) +
           '"';
}

const bool isRegistered = Register({
    "road",
    "Play rounds of the main road by taps, from the launch through a match back to the main menu",
    {{"--seed", "the seed of all chance", "1", Values::Seed()},
     {"--rounds", "how many rounds to play", "1", Values::Whole(1)},
     {"--patience", "seconds without anything to tap before a round is stuck", "30",
      Values::Positive()},
     {"--open", "a screen to open from the main menu when it has no play button to tap", "",
      ScreenClass},
     {"--match-seconds", "win each match for the local side after this long; 0 plays it out", "0",
      Values::Number(0, maxSeconds)},
     {"--pictures", "a folder for a picture of each part of the road as it first shows", "",
      Values::FolderToWriteIn()}},
    [](const Arguments& arguments, Json& report) {
        Road road(arguments.Number<std::uint64_t>("--seed"), report);
        road.Play({.rounds = arguments.Number<int>("--rounds"),
                   .patience = arguments.Number<double>("--patience"),
                   .openFromMenu = arguments.Text("--open"),
                   .matchSeconds = arguments.Number<double>("--match-seconds"),
                   .pictures = arguments.Text("--pictures")});
    },
});

}  // namespace
}  // namespace gorath::drive
