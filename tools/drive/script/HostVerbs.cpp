// The verbs of a script that work the keyboard and the screen.

#include <stdexcept>

#include "drive/script/Script.h"
#include "engine/host/ScreenSize.h"
#include "engine/render/Screen.h"

namespace gorath::drive {
namespace {

using Words = Script::Words;

void PressKey(Script& script, const Words& words) {
    // RunLine has matched the words against the usage before a verb runs, so words[0] exists here
    // and holds the first word after the verb.
    const std::optional<Key> key = ParseEnum<Key>(words[0]);
    if (!key) throw std::runtime_error("no key \"" + words[0] + "\"");
    script.host.PressKey(*key);
}

void Type(Script& script, const Words& words) {
    // The text is a single word to the script, so one with blanks has to be quoted: type "two
    // words".
    script.host.Type(words[0]);
}

void SetSize(Script&, const Words& words) {
    const std::optional<ScreenSize> size = ScreenSize::Parse(words[0]);
    // A size that cannot be read raises before the screen is touched.
    if (!size) throw std::runtime_error(std::string(ScreenSize::expectation));
    Screen::SetSize(size->width, size->height);
}

void SaveScreenshot(Script& script, const Words& words) {
    script.host.SaveScreenshot(words[0]);
}

const bool isRegistered = Script::Register({
    {"key NAME", PressKey},
    {"type TEXT", Type},
    {"size WxH", SetSize},
    {"screenshot FILE", SaveScreenshot},
});

}  // namespace
}  // namespace gorath::drive
