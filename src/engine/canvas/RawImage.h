#pragma once

#include "engine/canvas/Graphic.h"

namespace gorath {

/// A whole texture on a canvas, typically under a material that scrolls or distorts it.
class RawImage : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    const Texture* texture() const override { return shown.get(); }
    /// Null shows the material's own texture.
    void SetTexture(std::shared_ptr<Texture> texture) { shown = std::move(texture); }

    Rect uvRect{0, 0, 1, 1};

private:
    bool HasChanged(Rect, float) override { return uvRect != builtUvRect; }
    void Fill(VertexList& vertices, Rect area, float pixelsPerUnit) override;

    std::shared_ptr<Texture> shown;
    Rect builtUvRect;
};

}  // namespace gorath
