/*
 * Turns a scroll position into the drawn part of a thumb, and a pointer on the track back into a
 * position. `Show` stores the axis and share that `OnDrag` later reads; a drag only reports the
 * wanted value and leaves the thumb to the next `Show`.
 */
#include "engine/widgets/ScrollBar.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScreenPlane.h"
#include "engine/widgets/Widget.h"

namespace gorath {
namespace {

constexpr float shortestThumb = 0.08f;

}  // namespace

void ScrollBar::Describe(Fields<ScrollBar>& fields) {
    fields.Base<Component>();
    fields.Add("thumb", &ScrollBar::thumb);
}
GORATH_REGISTER(ScrollBar);

void ScrollBar::Show(Axis axis, float value, float share) {
    shownAxis = axis;
    thumbShare = Math::Clamp(share, shortestThumb, 1);
    // The thumb's start moves over what its length leaves free: share 0.25 and value 0.5 start it
    // at 0.375. Vertical values count from the top, hence `1 - value`.
    const float travel = 1 - thumbShare;
    thumb->drawRegion = travel == 0                ? Rect{}
                        : axis == Axis::Horizontal ? Rect{value * travel, 0, thumbShare, 1}
                                                   : Rect{0, (1 - value) * travel, 1, thumbShare};
}

void ScrollBar::OnHold(const PointerEvent& event, bool isHeld) {
    if (isHeld) OnDrag(event);
}

void ScrollBar::OnDrag(const PointerEvent& event) {
    const auto point =
        ScreenPointToLocalOnPlane(*thumb->transform(), event.position, event.pressCamera);
    if (!point) return;
    const int along = IndexOf(shownAxis);
    const Rect track = thumb->localRect();
    // The pointer holds the thumb's middle, which stays half a thumb from either end: a track from
    // 0 to 200 with share 0.25 maps 25 to 175 onto 0 to 1.
    const float inset = track.size()[along] * thumbShare / 2;
    const float fraction =
        Math::InverseLerp(track.min()[along] + inset, track.max()[along] - inset, (*point)[along]);
    onDragged(shownAxis == Axis::Horizontal ? fraction : 1 - fraction);
}

}  // namespace gorath
