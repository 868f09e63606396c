/*
 * Each update looks for the widest widget among the listed ones and its own, then anchors its own
 * left and right edges to that one.
 */
#include "ui/framework/popups/PopupResizeScript.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Widget.h"

namespace gorath {

void PopupResizeScript::Describe(Fields<PopupResizeScript>& fields) {
    fields.Base<Component>();
    fields.Add("uiWidgets", &PopupResizeScript::uiWidgets);
}
GORATH_REGISTER(PopupResizeScript);

void PopupResizeScript::Start() {
    widestWidget = yourWidget = GetComponent<Widget>();
}

void PopupResizeScript::Update() {
    // With nothing to compare, the component switches itself off rather than run every frame.
    if (uiWidgets.empty()) return SetEnabled(false);
    for (const Ref<Widget>& widget : uiWidgets) {
        // The comparison is strict, so on a tie the widget found earlier stays, beginning with its
        // own.
        if (widget->width() > widestWidget->width()) widestWidget = widget;
    }
    if (widestWidget == yourWidget) return;

    yourWidget->leftAnchor = {.target = widestWidget->transform(), .relative = 0};
    yourWidget->rightAnchor = {.target = widestWidget->transform(), .relative = 1};
    yourWidget->UpdateAnchors();
}

}  // namespace gorath
