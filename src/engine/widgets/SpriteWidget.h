#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"

namespace gorath {

/// A sprite among the widgets: plain, nine-sliced or partly filled.
class SpriteWidget : public Widget {
public:
    static void Describe(Fields<SpriteWidget>& fields);

    /// Without its sheet, and normalised as content paths are. Empty for no sprite.
    std::string spriteName() const;
    /// Shows the sprite of that name from `atlas`; nothing for an empty name. An unknown name is
    /// logged and shows nothing too.
    void SetSpriteName(std::string_view name);

    void OnFieldsChanged() override;

    std::shared_ptr<Sprite> sprite;
    /// The sheet in which names are looked up: by default that of the sprite in the template.
    std::string atlas;
    ImageType type = ImageType::Sliced;
    FillDirection fillDirection = FillDirection::Right;
    float fillAmount = 1;

private:
    const Texture* texture() const override;
    bool HasChanged(Rect area, float pixelsPerUnit) override;
    void Fill(VertexList& vertices, Rect area, float pixelsPerUnit) override;
    Size naturalSize() const override;

    ImageShape shape() const { return {type, fillDirection, fillAmount}; }

    std::shared_ptr<Sprite> builtSprite;
    ImageShape builtShape;
};

}  // namespace gorath
