/*
 * Switches a scrolling component on and off through two operations. The component comes from the
 * template or, failing that, from a search on waking, so `Awake` must run before either operation.
 */
#include "battle/presentation/scenery/render/UVScrollControl.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/render/ScrollingUVs.h"

namespace gorath {

GORATH_REGISTER(UVScrollControl);

void UVScrollControl::Describe(Fields<UVScrollControl>& fields) {
    fields.Base<Component>();
    fields.Add("_scrollingUVs", &UVScrollControl::_scrollingUVs);
    fields.Operation("StartUVScroll", &UVScrollControl::StartUVScroll);
    fields.Operation("StopUVScroll", &UVScrollControl::StopUVScroll);
}

void UVScrollControl::Awake() {
    if (!_scrollingUVs) _scrollingUVs = GetComponentInChildren<ScrollingUVs>();
}

void UVScrollControl::StartUVScroll() {
    _scrollingUVs->SetEnabled(true);
}

void UVScrollControl::StopUVScroll() {
    // The texture stays at its last offset. On restart it jumps to where the clock puts it,
    // because `ScrollingUVs` adds nothing up.
    _scrollingUVs->SetEnabled(false);
}

}  // namespace gorath
