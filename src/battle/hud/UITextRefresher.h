#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Keeps the texts below it right when a font's texture is rebuilt.
class UITextRefresher : public Component {
public:
    // TODO: not built yet.
    void Init() {}
};

}  // namespace gorath
