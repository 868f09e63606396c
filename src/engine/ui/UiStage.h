#pragma once

#include <compare>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "base/Tracked.h"
#include "base/math/Vector2.h"

namespace gorath {

class Camera;
class DrawList;
class GameObject;

struct PointerHit {
    Ref<GameObject> object;
    Ref<Camera> camera;
};

/// A canvas or a panel: interface elements that are drawn and hit together, through one camera.
class UiSurface {
public:
    /// Greater is further in front, among the surfaces of one camera.
    struct Rank {
        int sortingLayer = 0;
        int sortingOrder = 0;
        int depth = 0;

        auto operator<=>(const Rank&) const = default;
    };

    virtual Ref<Camera> camera() const = 0;
    virtual Rank rank() const = 0;
    /// Makes this frame's batches in the render queues from `firstQueue` on, and returns the first
    /// queue that is still free.
    virtual int Build(int firstQueue) = 0;
    virtual void Submit(DrawList& list) const = 0;
    /// The objects that take the pointer at a screen point, back to front.
    virtual std::vector<Ref<GameObject>> ObjectsAt(Vector2 screenPoint) = 0;

protected:
    ~UiSurface() = default;
};

/// All enabled surfaces. Has them built when a frame is drawn, and never for one only stepped.
class UiStage : public Tracked {
public:
    static UiStage& current();

    UiStage();

    void Add(Ref<UiSurface> surface);
    void Remove(const UiSurface* surface);

    /// Every element of either toolkit that takes the pointer at a screen point, front to back.
    std::vector<PointerHit> Raycast(Vector2 screenPoint) const;
    /// Builds every surface as for drawing.
    void Build();

    /// The last moment to place what only the picture depends on.
    Event<> willBuild;

private:
    void Submit(DrawList& list) const;
    std::vector<Ref<UiSurface>> BackToFront() const;

    std::vector<Ref<UiSurface>> surfaces;
    /// Those whose batches belong to the frame being drawn.
    std::vector<Ref<UiSurface>> built;
};

}  // namespace gorath
