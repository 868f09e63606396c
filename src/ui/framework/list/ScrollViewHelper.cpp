/*
 * Lists two references, a touch area and a grid, as the component's fields and adds no behaviour
 * of its own.
 */
#include "ui/framework/list/ScrollViewHelper.h"

#include "engine/widgets/Grid.h"
#include "engine/widgets/TouchArea.h"

namespace gorath {

void ScrollViewHelper::Describe(Fields<ScrollViewHelper>& fields) {
    fields.Add("scrollCollider", &ScrollViewHelper::scrollCollider);
    fields.Add("scrollGrid", &ScrollViewHelper::scrollGrid);
}
GORATH_REGISTER(ScrollViewHelper);

}  // namespace gorath
