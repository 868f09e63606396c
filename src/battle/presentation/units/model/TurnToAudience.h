#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class SkinnedMeshRenderer;

/// An actor's trick for a unit that marches across the screen: it turns part of the way toward the
/// camera, so that its face shows, and changes hands if need be, so that its weapon is on the far
/// side and stands out against the lane rather than against its own body.
///
/// It sits on a bone that no clip moves. A model that faces any other way, as in the menus, is left
/// as it is.
class TurnToAudience : public Component {
public:
    static void Describe(Fields<TurnToAudience>& fields);

private:
    void Awake() override;
    void Turn();

    float degrees = 0;
    /// Degrees away from the camera, which looks down and would otherwise see mostly hats.
    float lean = 0;
    Ref<SkinnedMeshRenderer> mesh;
};

}  // namespace gorath
