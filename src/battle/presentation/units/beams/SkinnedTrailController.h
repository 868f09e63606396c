#pragma once

#include <memory>

#include "base/math/Vector2.h"
#include "engine/scene/Component.h"

namespace gorath {

class Material;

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

    /// Its own copy of the renderer's material, made on the first frame.
    std::shared_ptr<Material> runTimeMat;

private:
    void Start() override;
    Task Scroll(float duration, Vector2 startCoord, Vector2 endCoord);
};

}  // namespace gorath
