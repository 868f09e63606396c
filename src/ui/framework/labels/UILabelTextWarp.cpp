#include "ui/framework/labels/UILabelTextWarp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/reflect/Fields.h"

namespace gorath {

namespace {

struct WaveStart {
    float phase = 0;
    float lift = 0;
};

WaveStart StartOf(CurveStartPosition position) {
    constexpr float quarterTurn = std::numbers::pi_v<float> / 2;
    switch (position) {
        case CurveStartPosition::Top: return {quarterTurn, 0};
        case CurveStartPosition::Top_Centered: return {quarterTurn, -1};
        case CurveStartPosition::Bottom: return {-quarterTurn, 0};
        case CurveStartPosition::Bottom_Centered: return {-quarterTurn, 1};
        default: return {};
    }
}

/// Where the wave starts: at the end of the text that the pivot names, or at the pivot.
float OriginOf(const VertexList& vertices, Alignment pivot) {
    const float side = FractionOf(pivot).x;
    if (vertices.empty() || side == 0.5f) return 0;
    const auto [left, right] = std::ranges::minmax(
        vertices, {}, [](const BatchVertex& vertex) { return vertex.position.x; });
    return (side == 0 ? left : right).position.x;
}

}  // namespace

void UILabelTextWarp::Describe(Fields<UILabelTextWarp>& fields) {
    fields.Base<Component>();
    fields.Add("CurveStartAt", &UILabelTextWarp::CurveStartAt);
    fields.Add("FrequencyOffset", &UILabelTextWarp::FrequencyOffset);
    fields.Add("FrequencyMultiplier", &UILabelTextWarp::FrequencyMultiplier);
    fields.Add("Size", &UILabelTextWarp::Size);
    fields.Add("WarpAmount", &UILabelTextWarp::WarpAmount);
    fields.Add("Is2D", &UILabelTextWarp::Is2D);
}
GORATH_REGISTER(UILabelTextWarp);

void UILabelTextWarp::Warp(VertexList& vertices, const Widget& widget) const {
    const WaveStart start = StartOf(CurveStartAt);
    const float origin = OriginOf(vertices, widget.pivot);
    for (BatchVertex& vertex : vertices) {
        Vector3& point = vertex.position;
        const float angle =
            FrequencyOffset + start.phase + FrequencyMultiplier * (point.x - origin);
        const float rise = (std::sin(angle) + start.lift) * Size;
        const float side = point.y >= 0 ? 1 : -1;
        point.x -= std::cos(angle) * WarpAmount * (Is2D ? side : rise);
        point.y += rise;
    }
}

}  // namespace gorath
