#pragma once

#include "engine/canvas/Graphic.h"

namespace gorath {

/// A sprite on a canvas: plain, nine-sliced or partly filled.
/// Without a sprite it shows nothing, but still takes the pointer.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    /// Gives the rectangle the size in which the sprite was drawn.
    void SetNativeSize();
    const Texture* texture() const override;

    std::shared_ptr<Sprite> sprite;
    /// Shows a block of colour while there is no sprite.
    bool solid = false;
    ImageType type = ImageType::Sliced;
    FillDirection fillDirection = FillDirection::Right;
    float fillAmount = 1;

private:
    bool HasChanged(Rect area, float pixelsPerUnit) override;
    void Fill(VertexList& vertices, Rect area, float pixelsPerUnit) override;

    ImageShape shape() const { return {type, fillDirection, fillAmount}; }

    std::shared_ptr<Sprite> builtSprite;
    ImageShape builtShape;
};

}  // namespace gorath
