#include "ui/framework/labels/UILabelTextWarp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/reflect/Fields.h"

namespace gorath {

namespace {

/// How far the centred starts lift the wave, so that it passes through its start point.
float LiftOf(CurveStartPosition position) {
    switch (position) {
        case CurveStartPosition::Top_Centered: return -1;
        case CurveStartPosition::Bottom_Centered: return 1;
        case CurveStartPosition::Top:
        case CurveStartPosition::Center:
        case CurveStartPosition::Bottom: return 0;
    }
    return 0;  // a number that names no position, read from the content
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
    fields.Add("_curveStartAt", &UILabelTextWarp::_curveStartAt);
    fields.Add("_frequencyOffset", &UILabelTextWarp::_frequencyOffset);
    fields.Add("_frequencyMultiplier", &UILabelTextWarp::_frequencyMultiplier);
    fields.Add("_size", &UILabelTextWarp::_size);
    fields.Add("_warpAmount", &UILabelTextWarp::_warpAmount);
    fields.Add("_is2d", &UILabelTextWarp::_is2d);
}
GORATH_REGISTER(UILabelTextWarp);

float UILabelTextWarp::CalculateStartOffset() const {
    constexpr float quarterTurn = std::numbers::pi_v<float> / 2;
    switch (_curveStartAt) {
        case CurveStartPosition::Top:
        case CurveStartPosition::Top_Centered: return quarterTurn;
        case CurveStartPosition::Bottom:
        case CurveStartPosition::Bottom_Centered: return -quarterTurn;
        case CurveStartPosition::Center: return 0;
    }
    return 0;  // a number that names no position, read from the content
}

void UILabelTextWarp::Warp(VertexList& vertices, const Widget& widget) const {
    const float start = CalculateStartOffset();
    const float lift = LiftOf(_curveStartAt);
    const float origin = OriginOf(vertices, widget.pivot);
    for (BatchVertex& vertex : vertices) {
        Vector3& point = vertex.position;
        const float angle = _frequencyOffset + start + _frequencyMultiplier * (point.x - origin);
        const float rise = (std::sin(angle) + lift) * _size;
        const float side = point.y >= 0 ? 1 : -1;
        point.x -= std::cos(angle) * _warpAmount * (_is2d ? side : rise);
        point.y += rise;
    }
}

}  // namespace gorath
