#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/ui/BuiltGeometry.h"
#include "engine/ui/Quads.h"
#include "engine/ui/ScreenElement.h"

namespace gorath {

class Canvas;
class LayoutRect;
class Material;
class Texture;

/// Something that a canvas draws in its object's layout rectangle.
///
/// Its fields may be changed freely and cost nothing until a frame is drawn: only then are they
/// compared with those of the last drawing, and the geometry built again if they differ.
class Graphic : public Component, public ScreenElement {
public:
    static void Describe(Fields<Graphic>& fields);

    /// Added when the object has none.
    Ref<LayoutRect> layoutRect() const;
    Ref<Canvas> canvas() const;
    float alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Has the geometry built again, for a modifier whose own settings have changed.
    void MarkDirty() { geometry.MarkDirty(); }
    /// The triangles after all modifiers. `pixelsPerUnit` decides how finely letters are drawn.
    const VertexList& Geometry(float pixelsPerUnit);
    virtual const Texture* texture() const = 0;

    std::optional<Vector2> screenCenter() const override;

    Color color = Color::white;
    /// Null for the plain one.
    std::shared_ptr<Material> material;
    /// Whether the rectangle is hit by the pointer, however transparent it is.
    bool takesPointer = true;

protected:
    /// Whether `Fill` would give other triangles than it last did, for the same area and colour.
    virtual bool HasChanged(Rect area, float pixelsPerUnit) = 0;
    virtual void Fill(VertexList& vertices, Rect area, float pixelsPerUnit) = 0;

    void Awake() override;

private:
    mutable Ref<LayoutRect> ownRect;
    BuiltGeometry geometry;
};

}  // namespace gorath
