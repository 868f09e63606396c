/*
 * Asks interface elements, through ScreenElement alone, where they are and what they say, and
 * keeps those whose middle lies within the screen.
 */
#include "engine/ui/ScreenElement.h"

#include "base/math/Rect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"

namespace gorath {
namespace {

bool IsOnScreen(const std::optional<Vector2>& point) {
    return point && Rect{0, 0, float(Screen::width()), float(Screen::height())}.Contains(*point);
}

}  // namespace

std::optional<Vector2> ScreenPointOf(GameObject& object) {
    for (const Ref<ScreenElement> element : object.GetComponentsInChildren<ScreenElement>()) {
        // An element without a point on the screen does not end the search; the next one is tried.
        if (const auto point = element->screenCenter(); IsOnScreen(point)) return point;
    }
    return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const Ref<ScreenElement> element : FindComponents<ScreenElement>()) {
        std::string text = element->visibleText();
        // An element whose middle is off the screen is left out, even if its edge still shows.
        if (!text.empty() && IsOnScreen(element->screenCenter())) texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace gorath
