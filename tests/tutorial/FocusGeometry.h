#pragma once

#include <vector>

#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Transform.h"
#include "tutorial/UICoreGameTutorialController.h"
#include "tutorial/UIFocusOverlayController.h"

namespace gorath::focus {

inline UICoreGameTutorialController& layer() {
    return *UICoreGameTutorialController::instance();
}

/// The rectangle of a part of the layer, in the layer's own space.
inline Rect Area(const LayoutRect& rect) {
    const Rect own = rect.rect();
    const Vector3 low = layer().transform()->InverseTransformPoint(
        rect.transform()->TransformPoint({own.x, own.y, 0}));
    const Vector3 high = layer().transform()->InverseTransformPoint(
        rect.transform()->TransformPoint({own.x + own.width, own.y + own.height, 0}));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// The box round the printed words of a text, in the layer's own space: it may overhang the text's
/// rectangle, which can be of no size at all.
inline Rect Printed(const Text& text) {
    const Rect own = text.layoutRect()->rect();
    const Vector2 extent = text.layout().extent;
    const float x = own.x + own.width / 2 - extent.x / 2;
    const float y = own.y + own.height / 2 - extent.y / 2;
    const Vector3 low =
        layer().transform()->InverseTransformPoint(text.transform()->TransformPoint({x, y, 0}));
    const Vector3 high = layer().transform()->InverseTransformPoint(
        text.transform()->TransformPoint({x + extent.x, y + extent.y, 0}));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

inline bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.x + inner.width <= outer.x + outer.width &&
           inner.y >= outer.y && inner.y + inner.height <= outer.y + outer.height;
}

/// The overlays showing now.
inline std::vector<UIFocusOverlayController*> Shown() {
    std::vector<UIFocusOverlayController*> shown;
    for (const Ref<UIFocusOverlayController>& overlay : layer().allOverlays) {
        if (overlay->isActive()) shown.push_back(overlay.get());
    }
    return shown;
}

}  // namespace gorath::focus
