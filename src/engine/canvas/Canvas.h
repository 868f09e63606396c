#pragma once

#include <string>

#include "base/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/ui/Batcher.h"
#include "engine/ui/UiStage.h"

namespace gorath {

/// Draws the graphics and renderers below it in the order of the tree, and offers them to the
/// pointer.
///
/// The topmost canvas stands in front of its camera and fills the view; it is `height` units high
/// on every screen. A nested one matters only while it is disabled, which hides its branch, or has
/// `overrideSorting` set, which lifts the branch to a place of its own in the order.
class Canvas : public Component, public UiSurface {
public:
    static void Describe(Fields<Canvas>& fields);

    /// The topmost canvas's `viewer`, or else the camera that shows its layer.
    Ref<Camera> camera() const override;
    /// The part of the screen that the canvas covers, in pixels.
    Rect pixelRect() const;
    const Canvas& rootCanvas() const;

    Ref<Camera> viewer;
    float height = 640;
    /// From the camera.
    float planeDistance = 10;
    bool overrideSorting = false;
    std::string sortingLayerName;
    int sortingOrder = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Rank rank() const override;
    int Build(int firstQueue) override;
    void Submit(DrawList& list) const override;
    std::vector<Ref<GameObject>> ObjectsAt(Vector2 screenPoint) override;

    void FitToCamera();
    /// Calls `visit(object, groups)` for each active object that this canvas draws, back to front.
    template <class Visit>
    void ForEachObject(Visit visit) const;

    Batcher batcher;
};

}  // namespace gorath
