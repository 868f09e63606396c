#include "ui/framework/labels/WidgetWarp.h"

namespace gorath {

void WidgetWarp::Awake() {
    Widget& widget = *GetComponent<Widget>();
    widget.onPostFill.Connect(this,
                              [this, &widget](VertexList& vertices) { Warp(vertices, widget); });
    widget.MarkChanged();
}

void WidgetWarp::RefreshWidget() {
    if (const Ref<Widget> widget = GetComponent<Widget>()) widget->MarkChanged();
}

}  // namespace gorath
