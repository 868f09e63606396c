#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// The developers' on-screen log.
// TODO: not built yet.
class Console2 : public Component {};

}  // namespace gorath
