#pragma once

namespace gorath {

class Text;

/// How the names on the orbs are sized in one language.
struct TextParams {
    /// Switches a label to best fit, with both sizes raised by `extraSize`.
    void ApplyTo(Text& label, int extraSize = 0) const;

    bool useBestFit = false;
    int minSize = 10;
    int maxSize = 18;
};

}  // namespace gorath
