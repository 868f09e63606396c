/*
 * Waits for `delayBeforeApplying` after the start and then writes `sortingOrder` to the canvas
 * beside it.
 */
#include "ui/framework/widgets/SetCanvasSortOrder.h"

#include "base/reflect/Fields.h"
#include "engine/canvas/Canvas.h"

namespace gorath {

void SetCanvasSortOrder::Describe(Fields<SetCanvasSortOrder>& fields) {
    fields.Base<Component>();
    fields.Add("delayBeforeApplying", &SetCanvasSortOrder::delayBeforeApplying);
    fields.Add("sortingOrder", &SetCanvasSortOrder::sortingOrder);
}
GORATH_REGISTER(SetCanvasSortOrder);

void SetCanvasSortOrder::Start() {
    CallLater("SetSortOrder", delayBeforeApplying, [this] { SetSortOrder(); });
}

void SetCanvasSortOrder::SetSortOrder() {
    // Looked up when the delay is over, so a canvas added meanwhile is found too.
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->sortingOrder = sortingOrder;
}

}  // namespace gorath
