#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/math/Rect.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Component.h"
#include "engine/ui/Batcher.h"
#include "engine/ui/UiStage.h"

namespace gorath {

class Graphic;
class Renderer;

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

    /// An object that this canvas draws, as it was when the tree was last walked.
    struct Element {
        GameObject* object;
        Graphic* graphic;
        Renderer* renderer;
        CanvasGroup* group;
        /// The element of the object above, or -1 below the canvas's own object.
        int above;
    };

    /// Walks the tree again when its shape has changed since the last walk.
    void GatherElements();
    bool IsGathered() const;

    Batcher batcher;
    std::vector<Element> elements;
    /// The canvases met below, and whether each cut off its branch: that is a field of theirs and
    /// does not change the shape of the tree.
    std::vector<std::pair<Ref<Canvas>, bool>> innerCanvases;
    std::uint32_t gatheredShape = 0;
    bool isGathered = false;
    /// Of each element, this frame.
    std::vector<GroupState> groupStates;
};

}  // namespace gorath
