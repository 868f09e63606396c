#pragma once

#include <vector>

#include "base/Event.h"
#include "base/Ref.h"

namespace gorath {

class Camera;
class Drawable;
class DrawList;
class Lighting;

/// What the current world has to show.
class RenderScene {
public:
    static RenderScene& current();

    /// Lists it for the rest of its life, so that switching it on and off costs nothing.
    void Add(Drawable& drawable);
    /// Has every enabled drawable that the list's camera sees submit to it.
    void Collect(DrawList& list);

    /// Before a frame is drawn; never for a frame that is only stepped.
    Event<> willDraw;
    /// For each camera, ahead of the drawables: for what is drawn without being a component.
    Event<DrawList&> collecting;
    /// After the last camera, with GL current and the picture bound.
    Event<> overlay;
    /// The last moment at which whoever draws an overlay can free its GL objects.
    Event<> graphicsClosing;

    /// The enabled ones, in the order of their enabling.
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Lighting>> lights;

private:
    void DropDestroyed();

    std::vector<Ref<Drawable>> drawables;
};

}  // namespace gorath
