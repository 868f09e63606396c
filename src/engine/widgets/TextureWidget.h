#pragma once

#include "engine/widgets/Widget.h"

namespace gorath {

/// A whole texture among the widgets: a portrait, a backdrop, or whatever its material paints.
class TextureWidget : public Widget {
public:
    static void Describe(Fields<TextureWidget>& fields);

    /// Null shows the material's own texture.
    std::shared_ptr<Texture> mainTexture;
    Rect uvRect{0, 0, 1, 1};

private:
    const Texture* texture() const override { return mainTexture.get(); }
    bool HasChanged(Rect area, float pixelsPerUnit) override;
    void Fill(VertexList& vertices, Rect area, float pixelsPerUnit) override;
    Size naturalSize() const override;

    /// Empty when there is nothing to show.
    std::optional<Rect> shownRect() const;

    std::optional<Rect> builtRect;
};

}  // namespace gorath
