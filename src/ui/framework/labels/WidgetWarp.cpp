/*
 * Hooks `Warp` to its widget's fill, so that each rebuild passes the vertices through it.
 */
#include "ui/framework/labels/WidgetWarp.h"

namespace gorath {

void WidgetWarp::RefreshWidgetOnPostFillCallback() {
    if (bent) {
        bent->onPostFill.DisconnectAll(this);
        // The hook is gone by now, so this rebuild comes out straight.
        bent->MarkChanged();
    }
    bent = GetComponent<Widget>();
    if (!bent) return;
    bent->onPostFill.Connect(this, [this](VertexList& vertices) { Warp(vertices, *bent); });
    bent->MarkChanged();
}

void WidgetWarp::RefreshWidget() {
    if (const Ref<Widget> widget = GetComponent<Widget>()) widget->MarkChanged();
}

}  // namespace gorath
