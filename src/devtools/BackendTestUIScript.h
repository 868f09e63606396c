#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// The developers' window for trying the backend.
// TODO: not built yet.
class BackendTestUIScript : public Component {
public:
    bool show = false;
};

}  // namespace gorath
