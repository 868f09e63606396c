// The verbs of a script that touch and read the interface.

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "base/text/Parse.h"
#include "base/text/Str.h"
#include "drive/script/Script.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenElement.h"
#include "engine/ui/UiStage.h"

namespace gorath::drive {
namespace {

using Words = Script::Words;

constexpr double defaultPatience = 30;
constexpr double defaultDragSeconds = 0.25;

/// Reads "X,Y"; empty for anything else.
std::optional<Vector2> ParsePoint(std::string_view word) {
    const std::size_t comma = word.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    // The first comma splits the word: "120,40" gives x 120 and y 40. Both halves must parse, or
    // the word counts as no point at all.
    const auto x = TryParse<float>(word.substr(0, comma));
    const auto y = TryParse<float>(word.substr(comma + 1));
    return x && y ? std::optional(Vector2{*x, *y}) : std::nullopt;
}

/// A place is an object of the interface, or "X,Y" from the bottom left of the screen.
Vector2 Locate(const Script& script, const std::string& place) {
    // Coordinates are tried first, so an object whose name reads as "X,Y" cannot be reached by
    // that name. For other words there are two ways to fail: Require raises when no active object
    // has the name, and the last line raises when the object has no point on the screen.
    if (const auto point = ParsePoint(place)) return *point;
    if (const auto point = ScreenPointOf(script.Require(place))) return *point;
    throw std::runtime_error("\"" + place + "\" is not on the screen");
}

void Drag(Script& script, const Words& words) {
    const double seconds = words.size() > 2 ? Parse<double>(words[2]) : defaultDragSeconds;
    // Both ends are located before the drag begins, so a target that moves while the drag is under
    // way is not followed.
    script.host.Drag(Locate(script, words[0]), Locate(script, words[1]), seconds);
}

void DragBy(Script& script, const Words& words) {
    const std::optional<Vector2> distance = ParsePoint(words[1]);
    if (!distance) throw std::runtime_error("a distance is written DX,DY");
    // The distance is added to the place found, and y counts upward from the bottom: from 400,300
    // a distance of 0,-200 ends at 400,100.
    const Vector2 from = Locate(script, words[0]);
    script.host.Drag(from, from + *distance, defaultDragSeconds);
}

template <void (SteppedHost::*act)(Vector2)>
void AtPlace(Script& script, const Words& words) {
    (script.host.*act)(Locate(script, words[0]));
}

void TapText(Script& script, const Words& words) {
    for (const Ref<ScreenElement>& element : FindComponents<ScreenElement>()) {
        const auto point = element->screenCenter();
        // The whole text must match, and the first match with a point on the screen is tapped. The
        // verb wait-text is content with a part: "Play" is found in "Play now" there, but not
        // here.
        if (point && element->visibleText() == words[0]) return script.host.Tap(*point);
    }
    throw std::runtime_error("no text says \"" + words[0] + "\"");
}

void TurnWheel(Script& script, const Words& words) {
    // The turn itself carries no place, so the pointer has to be moved there first.
    script.host.MovePointer(Locate(script, words[0]));
    script.host.TurnWheel(Parse<float>(words[1]));
}

void PrintTexts(Script&, const Words&) {
    for (const std::string& text : VisibleTexts()) {
        // A line break inside a text is written as a backslash and an n, so that each text takes
        // exactly one line of the output.
        std::cout << Str::Replace(text, "\n", "\\n") << '\n';
    }
}

void PrintHits(Script& script, const Words& words) {
    for (const PointerHit& hit : UiStage::current().Raycast(Locate(script, words[0]))) {
        std::cout << hit.object->path() << '\n';
    }
}

void WaitForText(Script& script, const Words& words) {
    const auto isShown = [&] {
        // The texts are gathered anew at each check, since they may change with every frame
        // stepped.
        return std::ranges::any_of(VisibleTexts(), [&](const std::string& text) {
            return text.find(words[0]) != std::string::npos;
        });
    };
    // The check comes before the first step, so a text already on screen passes even with 0
    // seconds.
    if (script.StepUntil(isShown, words.size() > 1 ? Parse<double>(words[1]) : defaultPatience))
        return;
    throw std::runtime_error("no text says \"" + words[0] + "\"");
}

const bool isRegistered = Script::Register({
    {"tap PLACE", AtPlace<&SteppedHost::Tap>},
    {"tap-text TEXT", TapText},
    {"press PLACE", AtPlace<&SteppedHost::Press>},
    {"move PLACE", AtPlace<&SteppedHost::MovePointer>},
    {"release PLACE", AtPlace<&SteppedHost::Release>},
    {"drag PLACE PLACE [SECONDS]", Drag},
    {"drag-by PLACE DX,DY", DragBy},
    {"wheel PLACE NOTCHES", TurnWheel},
    {"texts", PrintTexts},
    {"hits PLACE", PrintHits},
    {"wait-text TEXT [SECONDS]", WaitForText},
});

}  // namespace
}  // namespace gorath::drive
