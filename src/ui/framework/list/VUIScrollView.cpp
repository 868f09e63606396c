/*
 * Gives the drag the whole list's bounds instead of those of its widgets, and filters movement
 * when the content is shorter than the view.
 */
#include "ui/framework/list/VUIScrollView.h"

#include <cmath>

#include "ui/framework/list/ScrollView.h"

namespace gorath {

void VUIScrollView::Describe(Fields<VUIScrollView>& fields) {
    fields.Base<DragScroll>();
    fields.Add("scrollView", &VUIScrollView::scrollView);
}
GORATH_REGISTER(VUIScrollView);

Bounds VUIScrollView::bounds() const {
    return scrollView ? scrollView->listViewBounds() : DragScroll::bounds();
}

void VUIScrollView::MoveRelative(Vector3 distance) {
    const ScrollView* list = scrollView;
    if (list && list->pullDownToRefreshList && list->scrollViewHeight < list->viewLength() &&
        !list->GetActiveContainers().empty()) {
        const float position = list->scrollPosition();
        if (distance.y + position > 0) distance.y -= std::abs(position);
        // At position 0 with the first row's top at 0, a move of 5 is dropped while -5 passes on
        // as a pull.
        if (distance.y >= 0 && position >= list->GetActiveContainers().front()->top) distance = {};
    }
    DragScroll::MoveRelative(distance);
}

}  // namespace gorath
