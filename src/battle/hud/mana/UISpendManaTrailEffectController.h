#pragma once

#include <vector>

#include "base/math/Curve.h"
#include "engine/scene/Component.h"

namespace gorath {

class MeshUIComponent;
class RawImage;

/// Streams of mana that shoot out of a used potion: three of the trails below it, at random.
class UISpendManaTrailEffectController : public Component {
public:
    static void Describe(Fields<UISpendManaTrailEffectController>& fields);

    void Activate();

private:
    void Awake() override;
    void Start() override;
    Task CoActivate(std::vector<Ref<RawImage>> picked);
    Task Scroll(Ref<RawImage> trail);

    /// The texture's offset along the trail, over the time.
    Curve scrollCurve = Curve::Linear(0, 0, 1, 1);
    float animationDuration = 0.75f;

    /// One per trail, with the trail's picture beside it in `rawImages`.
    std::vector<Ref<MeshUIComponent>> meshes;
    std::vector<Ref<RawImage>> rawImages;
    std::vector<int> indices;
    /// What the pick takes from, a copy of `indices`.
    std::vector<int> tempIndices;
};

}  // namespace gorath
