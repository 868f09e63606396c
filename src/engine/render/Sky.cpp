/*
 * Builds the gradient as a stack of full-width quads between neighbouring key heights, and adds
 * them to the draw list as a single batch. The geometry is rebuilt at each submission in buffers
 * that the object keeps.
 */
#include "engine/render/Sky.h"

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"

namespace gorath {

void Sky::Describe(Fields<Sky>& fields) {
    fields.Base<Drawable>();
    fields.Add("colors", &Sky::colors);
}
GORATH_REGISTER(Sky);

void Sky::Submit(DrawList& list) {
    if (!material) material = std::make_shared<Material>(Shader::Require("Sky Gradient"));
    vertices.clear();
    indices.clear();

    float bottom = 0;
    const auto addBandUpTo = [&](float top) {
        // With keys at 0, 0.4 and 1, the first call and the closing one add nothing, and the bands
        // are 0 to 0.4 and 0.4 to 1.
        if (top <= bottom) return;
        // This has to precede the loop, while the vertex count is still the index of the quad's
        // first corner.
        AppendQuadIndices(indices, vertices.size());
        for (const Vector2 corner : {Vector2{-1, bottom}, {-1, top}, {1, top}, {1, bottom}}) {
            // Heights of 0..1 become -1..1, so 0.4 lands at -0.2.
            vertices.push_back({{corner.x, corner.y * 2 - 1}, {}, colors.Evaluate(corner.y)});
        }
        bottom = top;
    };
    for (const GradientKey& key : colors.keys) addBandUpTo(key.time);
    // Fills up to the top when the last key lies below 1, or when there are no keys.
    addBandUpTo(1);

    list.Add(TriangleBatch{.vertices = vertices,
                           .indices = indices,
                           .material = material.get(),
                           .order = {.queue = material->renderQueue()}});
}

}  // namespace gorath
