/*
 * Fits a topmost canvas to its camera, and turns the objects below a canvas into batches in the
 * order of the tree. `Build` flattens the tree into `elements` when the old walk no longer holds,
 * then works through that list and fills `batcher`, which `Submit` hands on, so `Build` has to
 * come first. `ObjectsAt` walks the live tree instead. Both paths stop at branches that
 * `IsCutOffByOwnCanvas` names, and must go on agreeing if what is hit is to be what is drawn.
 */
#include "engine/canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/EnsureComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenPlane.h"
#include "engine/ui/TextBlock.h"

namespace gorath {
namespace {

// A nested canvas that is enabled and does not sort itself cuts nothing off: its objects stay with
// the canvas above. A disabled one takes its branch out of the drawing, and a self-sorting one
// draws the branch itself.
bool IsCutOffByOwnCanvas(const GameObject& object) {
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && (!canvas->enabled() || canvas->overrideSorting);
}

// Visits an object before its children, and so back to front. `groups` is passed by value, so a
// group met in one branch never reaches its siblings. Only children are tested for being active or
// cut off, because the walk may begin at a canvas that sorts itself.
void Walk(GameObject& object, GroupState groups, auto& visit) {
    groups = groups.With(object);
    visit(object, groups);
    for (GameObject* child : object.children()) {
        if (child->activeSelf() && !IsCutOffByOwnCanvas(*child)) Walk(*child, groups, visit);
    }
}

// The lengths of the first two columns are the scales along x and y; depth is left out. Scales of
// 2 and 3 give 3.
float LargestFlatScale(const Matrix4& matrix) {
    return std::fmax(matrix.columns[0].magnitude(), matrix.columns[1].magnitude());
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Base<Component>();
    fields.Add("camera", &Canvas::viewer);
    fields.Add("height", &Canvas::height);
    fields.Add("planeDistance", &Canvas::planeDistance);
    fields.Add("overrideSorting", &Canvas::overrideSorting);
    fields.Add("sortingLayer", &Canvas::sortingLayerName);
    fields.Add("sortingOrder", &Canvas::sortingOrder);
}
GORATH_REGISTER(Canvas);

template <class Visit>
void Canvas::ForEachObject(Visit visit) const {
    // The objects of such a canvas are visited from the canvas above, and would otherwise be
    // reported twice.
    if (&rootCanvas() != this && !overrideSorting) return;
    // `Above` leaves out this object's own group, since `Walk` adds it as its first step.
    Walk(*gameObject(), GroupState::Above(*gameObject()), visit);
}

Ref<Camera> Canvas::camera() const {
    const Canvas& root = rootCanvas();
    return root.viewer ? root.viewer : FindCameraFor(*root.gameObject());
}

Rect Canvas::pixelRect() const {
    return {0, 0, float(Screen::width()), float(Screen::height())};
}

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Goes all the way up rather than stopping at the first canvas, so the last one found is the
    // topmost. Disabled canvases count too.
    for (const Transform* node = transform()->parent(); node; node = node->parent()) {
        if (const Canvas* canvas = node->gameObject()->GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

void Canvas::OnEnable() {
    UiStage::current().Add(this);
    FitToCamera();
}

void Canvas::OnDisable() {
    UiStage::current().Remove(this);
}

// The camera may have come into being after this canvas.
void Canvas::Start() {
    FitToCamera();
}

void Canvas::FitToCamera() {
    // A canvas that sorts itself is a branch of another, even while it waits to be put there.
    if (overrideSorting || &rootCanvas() != this) return;
    const Rect pixels = pixelRect();
    // The width follows the shape of the screen: 640 units of height on 1920 by 1080 pixels give
    // about 1138 units of width.
    EnsureComponent<LayoutRect>(*gameObject())
        ->SetSize({height * pixels.width / pixels.height, height});

    const Camera* eye = camera();
    // Without a camera the canvas still gets its size, but stays where it is.
    if (!eye) return;
    const Vector3 middle = eye->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
    const Vector3 top = eye->ViewportToWorldPoint({0.5f, 1, planeDistance});
    transform()->SetPosition(middle);
    transform()->SetRotation(eye->transform()->rotation());
    // From the middle to the top edge is half the view, so twice that distance is spread over
    // `height` units. A distance of 5 and a height of 640 give a scale of 10 / 640, or about
    // 0.0156.
    transform()->SetLocalScale(Vector3::one * (2 * Vector3::Distance(middle, top) / height));
}

UiSurface::Rank Canvas::rank() const {
    return {SortingLayer::Find(sortingLayerName), sortingOrder, 0};
}

// Numbers what it draws from `firstQueue` and returns the next queue that is free.
int Canvas::Build(int firstQueue) {
    FitToCamera();
    const Canvas& root = rootCanvas();
    const int layer = EffectiveLayer(*root.gameObject());
    const int sortingLayer = rank().sortingLayer;
    // Placements are kept relative to the topmost canvas; `Submit` supplies the way from there to
    // the world.
    const Matrix4 toRoot = root.transform()->worldToLocal();
    // Pixels for one canvas unit: at a density of 1, 1080 pixels over 640 units make 1.6875.
    const float pixelsPerUnit = Screen::pixelDensity() * pixelRect().height / root.height;

    batcher.Begin(firstQueue);
    if (&root != this && !overrideSorting) return batcher.nextQueue();
    if (!IsGathered()) GatherElements();
    const GroupState above = GroupState::Above(*gameObject());
    groupStates.resize(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& element = elements[i];
        GameObject& object = *element.object;
        // An object stands in `elements` before everything below it, so the state at
        // `element.above` has already been worked out for this frame. Groups of 0.5 and 0.5 on the
        // way down leave 0.25.
        const GroupState groups = groupStates[i] =
            (element.above < 0 ? above : groupStates[element.above]).With(element.group);
        Graphic* graphic = element.graphic;
        if (graphic && graphic->enabled() && groups.alpha > 0) {
            const Matrix4 placement = toRoot * object.transform()->localToWorld();
            const float density = TextDensity(pixelsPerUnit, LargestFlatScale(placement));
            // Only the fade of the groups is passed here, as the graphic's own colour goes into
            // its geometry. A fading group therefore needs no triangles built again.
            batcher.Add({graphic->Geometry(density), placement,
                         Color::white.WithAlpha(groups.alpha), graphic->texture(),
                         graphic->material.get()});
        }
        Renderer* renderer = element.renderer;
        if (renderer && renderer->enabled()) {
            // A renderer is not part of the batches. It gets the topmost canvas's layer and a
            // queue of its own between the graphics before and after it. The alpha of its tint is
            // overwritten on every build, so a fade has to come from a `CanvasGroup`.
            object.SetLayer(layer);
            renderer->tint.a = groups.alpha;
            renderer->forcedOrder = {sortingLayer, sortingOrder, batcher.ReserveQueue()};
        }
    }
    return batcher.nextQueue();
}

// The elements hold bare pointers, which may be used only while the shape is the one they were
// gathered from. The second test catches an inner canvas that was drawn here, noted as false, and
// has since been disabled or made to sort itself.
bool Canvas::IsGathered() const {
    if (!isGathered || gatheredShape != gameObject()->shapeRevision()) return false;
    return std::ranges::all_of(innerCanvases, [](const auto& inner) {
        return inner.first && IsCutOffByOwnCanvas(*inner.first->gameObject()) == inner.second;
    });
}

// Walking the tree costs a lookup of each kind of component on each object, which is worth doing
// only when the tree has changed. What the components hold is still read every frame.
void Canvas::GatherElements() {
    elements.clear();
    innerCanvases.clear();
    const auto gather = [&](auto& self, GameObject& object, int above) -> void {
        // An index and not a pointer, because the vector may move its elements as it grows.
        const int index = int(elements.size());
        elements.push_back({&object, object.GetComponent<Graphic>(),
                            object.GetComponent<Renderer>(), object.GetComponent<CanvasGroup>(),
                            above});
        for (GameObject* child : object.children()) {
            if (!child->activeSelf()) continue;
            if (const Ref<Canvas> inner = child->GetComponent<Canvas>()) {
                const bool isCutOff = IsCutOffByOwnCanvas(*child);
                // Noted even when its branch is skipped, or nothing would show that the branch has
                // come back to this canvas.
                innerCanvases.emplace_back(inner, isCutOff);
                if (isCutOff) continue;
            }
            self(self, *child, index);
        }
    };
    gather(gather, *gameObject(), -1);
    gatheredShape = gameObject()->shapeRevision();
    isGathered = true;
}

// Hands over what the last `Build` gathered, placed by where the topmost canvas is now.
void Canvas::Submit(DrawList& list) const {
    batcher.Submit(list, rootCanvas().transform()->localToWorld(),
                   {rank().sortingLayer, sortingOrder}, std::nullopt);
}

// The result runs from back to front, so the object on top is the last. Alpha has no say: an
// object faded to nothing is still hit unless a group or the graphic itself declines the pointer.
std::vector<Ref<GameObject>> Canvas::ObjectsAt(Vector2 screenPoint) {
    const Camera* eye = camera();
    std::vector<Ref<GameObject>> objects;
    ForEachObject([&](GameObject& object, GroupState groups) {
        const Graphic* graphic = object.GetComponent<Graphic>();
        if (!graphic || !graphic->enabled() || !graphic->takesPointer || !groups.takesPointer)
            return;
        // The test is made in the object's own space, so turned and scaled rectangles are hit
        // where they appear.
        const auto point = ScreenPointToLocalOnPlane(*object.transform(), screenPoint, eye);
        if (point && graphic->layoutRect()->rect().Contains(*point)) objects.emplace_back(&object);
    });
    return objects;
}

}  // namespace gorath
