#pragma once

#include <memory>

#include "foundation/pools/Poolable.h"

namespace gorath {

class Image;
class Sprite;
class UIHPDotController;

/// The burst of a point of health that is lost (red) or gained (green).
class UIHPDotEffectController : public Poolable {
public:
    static void Describe(Fields<UIHPDotEffectController>& fields);

    void Init(const UIHPDotController& target, bool isRed);

private:
    void Awake() override;

    std::shared_ptr<Sprite> redSprite;
    std::shared_ptr<Sprite> greenSprite;
    Ref<Image> image;
};

}  // namespace gorath
