#pragma once

#include <string>

#include "base/math/Rect.h"
#include "engine/scene/Component.h"

namespace gorath {

/// The developers' window that forces every game-service call to one of the standard results, to
/// see how the game copes without a failing server.
class BackendTestUIScript : public Component {
public:
    static void Describe(Fields<BackendTestUIScript>& fields);

    /// Moves on to the next of the standard results.
    void Switch();

    /// What a button shows: its caption, and the tip under the pointer.
    struct ButtonContent {
        std::string text;
        std::string tooltip;
    };

    Rect titleBarRect{0, 0, 10000, 100};
    Rect windowRect{0, 0, 150, 80};
    ButtonContent clearLabel{"Switch", "Clear the contents of the console."};
    bool show = false;
    int index = 0;

private:
    void Awake() override;
    void Draw();
};

}  // namespace gorath
