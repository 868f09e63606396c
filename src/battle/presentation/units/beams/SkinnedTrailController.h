#pragma once

#include "base/math/Vector2.h"
#include "engine/scene/Component.h"

namespace gorath {

/// A beam between two bones, which is aimed once and does not follow its target.
class SkinnedTrailController : public Component {
public:
    static void Describe(Fields<SkinnedTrailController>& fields);

    void AlignWithTarget(const Transform& target);
    /// Switches its renderer.
    void Toggle(bool on);
    void DoUvScroll(float duration, Vector2 startCoord, Vector2 endCoord);

    Ref<Transform> startBone;
    Ref<Transform> endBone;

private:
    Task Scroll(float duration, Vector2 startCoord, Vector2 endCoord);
};

}  // namespace gorath
