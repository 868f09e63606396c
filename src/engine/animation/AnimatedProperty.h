#pragma once

#include "base/Action.h"
#include "base/math/Vector4.h"

namespace gorath {

class GameObject;
struct ClipTrack;

/// Returns what writes a track's values to `object`, for any track but a transform's. It is safe
/// to call once the object is gone. Throws `std::invalid_argument` when there is no such property.
Action<Vector4> BindProperty(const ClipTrack& track, GameObject& object);

}  // namespace gorath
