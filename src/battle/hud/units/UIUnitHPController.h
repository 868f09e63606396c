#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gorath {

class SpriteWidget;

/// A point of health that may be empty or extra, for overlays that are made of widgets.
class UIUnitHPController : public Component {
public:
    static void Describe(Fields<UIUnitHPController>& fields);

    enum class UIUnitHPState { None, Empty, Full, Extra };

    void Toggle(UIUnitHPState state, bool isLocal);

private:
    Ref<SpriteWidget> dot;
    /// Names in the dot's atlas.
    std::string emptyDot;
    std::string localDot;
    std::string remoteDot;
    std::string extraDot;
};

}  // namespace gorath
