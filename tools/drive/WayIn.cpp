/*
 * Takes one step through the age gate per call, chosen afresh from which of its parts are active,
 * so a full answer needs repeated calls.
 */
#include "drive/WayIn.h"

#include <algorithm>
#include <string>

#include "drive/Modules.h"
#include "drive/script/Script.h"
#include "engine/ui/ScreenElement.h"

namespace gorath::drive {
namespace {

bool IsActive(GameObject* object) {
    return object && object->activeInHierarchy();
}

}  // namespace

bool AnswerAgeGate(Script& script, std::string_view age) {
    Component* gate = FindModule("AgeGatePopup");
    if (!gate) return false;
    const auto tap = [&script](GameObject* object) {
        // An object that is missing or has no point on the screen is not tapped, and the answer is
        // then false although the gate is there.
        const auto point = object ? ScreenPointOf(*object) : std::nullopt;
        if (point) script.host.Tap(*point);
        return point.has_value();
    };
    if (IsActive(ControlOf(*gate, "_okButtonActiveState")))
        return tap(ControlOf(*gate, "_okButtonGo"));
    if (!IsActive(ControlOf(*gate, "_dropDownParentGo")))
        return tap(ControlOf(*gate, "_dropdownWelcomeState"));
    // The list is open: the age once it is in view, else further down the list.
    if (std::ranges::count(VisibleTexts(), age) > 0) {
        // The quotes keep an age with a space, such as "18 years", together as one word.
        script.Run("tap-text \"" + std::string(age) + "\"", "age gate");
    } else {
        script.Run("wheel View -2", "age gate");
    }
    return true;
}

}  // namespace gorath::drive
