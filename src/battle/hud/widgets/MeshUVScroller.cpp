/*
 * Slides the main texture of a graphic's material by speed times scene time. The offset is worked
 * out afresh in every late update, so nothing accumulates between frames.
 */
#include "battle/hud/widgets/MeshUVScroller.h"

#include <cmath>

#include "base/reflect/Fields.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"

namespace gorath {

void MeshUVScroller::Describe(Fields<MeshUVScroller>& fields) {
    fields.Base<Component>();
    fields.Add("uvAnimation", &MeshUVScroller::uvAnimation);
}
GORATH_REGISTER(MeshUVScroller);

void MeshUVScroller::Start() {
    graphic = GetComponent<Graphic>();
}

void MeshUVScroller::LateUpdate() {
    if (!graphic || !graphic->material) return;
    const Vector2 way = uvAnimation * Time::time();
    // Whole textures are dropped and the sign stays: 1.25 becomes 0.25 and -1.25 becomes -0.25.
    graphic->material->SetMainTextureOffset({std::fmod(way.x, 1.0f), std::fmod(way.y, 1.0f)});
}

}  // namespace gorath
