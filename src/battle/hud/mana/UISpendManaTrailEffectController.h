#pragma once

#include <vector>

#include "base/math/Curve.h"
#include "engine/scene/Component.h"

namespace gorath {

class RawImage;

/// Streams of mana that shoot out of a used potion: three of the trails below it, at random.
class UISpendManaTrailEffectController : public Component {
public:
    static void Describe(Fields<UISpendManaTrailEffectController>& fields);

    void Activate();

private:
    void Awake() override;
    Task CoActivate(std::vector<Ref<RawImage>> picked);
    Task Scroll(Ref<RawImage> trail);

    /// The texture's offset along the trail, over the time.
    Curve scrollCurve = Curve::Linear(0, 0, 1, 1);
    float animationDuration = 0.75f;

    std::vector<Ref<RawImage>> rawImages;
};

}  // namespace gorath
