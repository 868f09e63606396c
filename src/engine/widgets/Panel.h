#pragma once

#include "base/Action.h"
#include "engine/ui/Batcher.h"
#include "engine/ui/UiStage.h"
#include "engine/widgets/WidgetRect.h"

namespace gorath {

/// Draws the widgets below it, down to the next panel, and may show them through a window only.
///
/// Panels are drawn in order of depth, by the camera that shows their layer. One on the default
/// layer takes the layer from above. Without clipping, its rectangle is the size of the screen.
class Panel : public WidgetRect, public UiSurface {
public:
    static void Describe(Fields<Panel>& fields);

    Rect localRect() const override;
    float width() const { return localRect().width; }
    float height() const { return localRect().height; }
    float alpha() const override { return ownAlpha; }
    void SetAlpha(float value) override { ownAlpha = value; }
    Ref<Camera> camera() const override;

    /// How far the window has moved over the content.
    Vector2 clipOffset() const { return offset; }
    /// Calls `onClipMove` before it returns.
    void SetClipOffset(Vector2 value);
    /// Moves the content while the window stays where it is. The panel itself must be unscaled.
    void ScrollBy(Vector2 distance);

    /// What this panel and those above leave visible; empty when none of them clips.
    std::optional<ClipRegion> clipRegion() const;
    /// Where a point of an object in this panel is seen; empty when it is clipped or out of range.
    std::optional<Vector2> ScreenPointOf(const Transform& space, Vector2 point) const;

    int depth = 0;
    bool clips = false;
    /// The window before the offset.
    Vector2 clipCenter;
    Vector2 clipSize;
    /// How far inside the window's edges the content fades.
    Vector2 clipSoftness;
    Action<> onClipMove;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Cover(Rect area, std::array<bool, 2> stretched) override;

    Rank rank() const override { return {.depth = depth}; }
    int Build(int firstQueue) override;
    void Submit(DrawList& list) const override;
    std::vector<Ref<GameObject>> ObjectsAt(Vector2 screenPoint) override;

    Ref<Panel> parentPanel() const;
    bool Shows(Vector2 screenPoint) const;

    float ownAlpha = 1;
    Vector2 offset;
    Batcher batcher;
};

}  // namespace gorath
