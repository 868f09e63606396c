/*
 * Passes a modifier's changes on to the graphic beside it, if there is one.
 */
#include "engine/canvas/GeometryModifier.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/GameObject.h"

namespace gorath {

void GeometryModifier::MarkGraphicDirty() {
    if (const auto graphic = gameObject()->GetComponent<Graphic>()) graphic->MarkDirty();
}

}  // namespace gorath
