#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Opens the standard popups and fades the interface.
class OtherPopUpManager : public Component {
public:
    // TODO: not built yet.
    void FadeUI(float /*fadeduration*/, Action<Action<>> /*onFullyFaded*/) {}
};

}  // namespace gorath
