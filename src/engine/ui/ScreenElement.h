#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/math/Vector2.h"

namespace gorath {

class GameObject;

/// What a script or a test may ask of an interface element, whichever toolkit it belongs to.
class ScreenElement {
public:
    /// Its middle in screen pixels. Empty while no camera shows it.
    virtual std::optional<Vector2> screenCenter() const = 0;
    /// The words that it shows just now.
    virtual std::string visibleText() const { return {}; }

protected:
    ~ScreenElement() = default;
};

/// The middle of the first element on or below `object` that is on the screen.
std::optional<Vector2> ScreenPointOf(GameObject& object);

/// Every text on the screen without its markup, in the order of the scene. Texts that merely lie
/// behind something else are included.
std::vector<std::string> VisibleTexts();

}  // namespace gorath
