#pragma once

#include "base/Ref.h"
#include "base/math/Curve.h"
#include "engine/scene/Task.h"

namespace gorath {

class Renderer;

/// Gives the renderer a copy of its material, named after it, that no other renderer shares.
void OwnRuntimeMaterial(Renderer& renderer);

/// Shows a renderer over one second, in which its "_Threshold" follows the curve from 1 back to 0.
Task Reveal(Ref<Renderer> renderer, Curve threshold);

}  // namespace gorath
