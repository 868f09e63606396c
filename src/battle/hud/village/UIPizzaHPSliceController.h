#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace gorath {

class Image;
class Sprite;

/// The slice of a village's ring that stands for the health from `bottom` to `top`.
class UIPizzaHPSliceController : public Component {
public:
    static void Describe(Fields<UIPizzaHPSliceController>& fields);

    /// True when it has just gone.
    bool SetHP(int hp);

    float top = 0;
    float bottom = 0;

private:
    Ref<Image> imageBackground;
    std::shared_ptr<Sprite> spriteFull;
    std::shared_ptr<Sprite> spriteHalfBroken;
    std::shared_ptr<Sprite> spriteBroken;
};

}  // namespace gorath
