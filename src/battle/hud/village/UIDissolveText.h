#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "base/math/Curve.h"
#include "base/math/Gradient.h"
#include "engine/canvas/GeometryModifier.h"
#include "engine/ui/Quads.h"

namespace gorath {

class LayoutRect;
class Material;
class Text;

/// Burns the text on its object away, through a copy of the text's dissolving material.
class UIDissolveText : public GeometryModifier {
public:
    /// How a number of at least `limit` burns away. The curve and the gradient run over 0..1.
    struct DissolveSettings {
        static void Describe(Fields<DissolveSettings>& fields);

        int limit = 0;
        float effectDuration = 1;
        Curve dissolveCurve;
        Gradient colorGradient;
        float scrollSpeed = 4;
        /// Kept with the tier's other settings; the tint follows the gradient alone.
        Curve colorLerpCurve;
    };

    static void Describe(Fields<UIDissolveText>& fields);

    void DoDissolveEffect(int damage);
    /// Gives each vertex its place in the rectangle as second texture coordinate.
    void Modify(VertexList& vertices) override;

private:
    void Awake() override;
    void OnDestroy() override;
    Task Dissolve();

    /// By descending limit.
    std::vector<DissolveSettings> settings;

    Ref<LayoutRect> rt;
    Ref<Text> text;
    std::shared_ptr<Material> renderMat;
    /// The text's own material, which it gets back when the dissolver goes.
    std::shared_ptr<Material> orgMat;
    /// The tier of the number shown last.
    std::size_t idxCurrentSettings = 0;
    const DissolveSettings* currentSettings = nullptr;
};

}  // namespace gorath
