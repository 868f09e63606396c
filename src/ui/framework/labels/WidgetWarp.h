#pragma once

#include "engine/widgets/Widget.h"

namespace gorath {

/// Bends the triangles of the widget beside it. Code that changes a subclass's fields calls
/// `RefreshWidget`; a template or a clip need not.
class WidgetWarp : public Component {
public:
    void RefreshWidget();
    /// Leaves the widget it bends, and takes up the one beside it now: for when that widget has
    /// been replaced.
    void RefreshWidgetOnPostFillCallback();
    void OnFieldsChanged() override { RefreshWidget(); }

protected:
    virtual void Warp(VertexList& vertices, const Widget& widget) const = 0;

private:
    void Awake() override { RefreshWidgetOnPostFillCallback(); }
    // Gone, the hook goes with it, so the widget is rebuilt straight at once: a perspective too,
    // which would otherwise leave its last bend on screen until something else rebuilt the widget.
    void OnDestroy() override { RefreshWidget(); }

    Ref<Widget> bent;
};

}  // namespace gorath
