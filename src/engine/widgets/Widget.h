#pragma once

#include <memory>

#include "base/Event.h"
#include "engine/ui/Batcher.h"
#include "engine/ui/BuiltGeometry.h"
#include "engine/ui/ScreenElement.h"
#include "engine/widgets/WidgetRect.h"

namespace gorath {

class Panel;

/// Where in the picture a widget is drawn.
struct DrawCall {
    /// The widget's own; null for the plain one.
    Material* material = nullptr;
    /// The queues just before and after this one are free for 3D content.
    int renderQueue = 0;
    /// What its panel and all above leave visible.
    std::optional<ClipRegion> clip;
};

/// A passing change of looks, for a widget and all below it, that leaves their fields alone.
struct Emphasis {
    Color tint = Color::white;
    float scale = 1;
};

/// A rectangle of whole units that the nearest panel above draws. By itself it shows nothing, or a
/// block of colour, and serves to group, fade, anchor and be touched.
///
/// Fields may be changed freely: the geometry is compared with them when a frame is drawn.
class Widget : public WidgetRect, public ScreenElement {
public:
    static void Describe(Fields<Widget>& fields);

    /// A widget that has never been given a size is as large as what it shows.
    int width() const { return size()[0]; }
    int height() const { return size()[1]; }
    void SetSize(int width, int height);
    void SetWidth(int value);
    void SetHeight(int value);
    /// Takes the size of what it shows, and a scale of 1.
    void MakePixelPerfect();

    Rect localRect() const override;
    float alpha() const override { return color.a; }
    void SetAlpha(float value) override { color.a = value; }

    Ref<Panel> panel() const;
    /// Enabled, in an enabled panel, and not faded out.
    bool isVisible() const;
    std::optional<Vector2> screenCenter() const override;

    /// Has the geometry built again, for a hook whose own settings have changed.
    void MarkChanged() { geometry.MarkDirty(); }
    /// The triangles after all hooks. `pixelsPerUnit` decides how finely letters are drawn.
    const VertexList& Geometry(float pixelsPerUnit);

    Color color = Color::white;
    Alignment pivot = Alignment::Center;
    /// Greater is further in front within the panel; equal depths follow the order of the tree.
    int depth = 0;
    /// Fills the rectangle with its colour when there is nothing else to show.
    bool solid = false;
    /// The part of the rectangle that is drawn in, in fractions of it.
    Rect drawRegion{0, 0, 1, 1};
    /// Null for the plain one.
    std::shared_ptr<Material> material;
    Emphasis emphasis;

    /// May change the triangles, each time they have been built.
    Event<VertexList&> onPostFill;
    /// Fires in every frame that is drawn while the widget is visible, even one that shows nothing.
    Event<const DrawCall&> onRender;
    /// Of the last frame in which it was drawn.
    std::optional<DrawCall> drawCall;

protected:
    friend class Panel;

    using Size = std::array<int, 2>;

    /// What a panel hands to each of its widgets in turn.
    struct Placement {
        Matrix4 toPanel;
        /// With the emphasis, and the alpha of everything above the widget.
        Color tint;
        float pixelsPerUnit = 1;
        std::optional<ClipRegion> clip;
    };

    virtual void Draw(Batcher& batcher, const Placement& placement);
    virtual const Texture* texture() const { return nullptr; }
    /// Whether `Fill` would give other triangles than it last did, for the same area and colour.
    virtual bool HasChanged(Rect /*area*/, float /*pixelsPerUnit*/) { return false; }
    virtual void Fill(VertexList& vertices, Rect area, float pixelsPerUnit);

    virtual Size naturalSize() const { return givenSize; }
    virtual Size size() const { return givenSize == Size{} ? naturalSize() : givenSize; }

    Size givenSize{};

private:
    void Cover(Rect area, std::array<bool, 2> stretched) override;

    BuiltGeometry geometry;
};

}  // namespace gorath
