/*
 * Ties the edges of a widget to those of its parent. Update retries SetAnchors until there is a
 * parent, after which the component disables itself and raises OnAnchorsUpdated.
 */
#include "ui/framework/fitting/ResizeToParrent.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"

namespace gorath {

void ResizeToParrent::Describe(Fields<ResizeToParrent>& fields) {
    fields.Base<Component>();
    fields.Add("style", &ResizeToParrent::style);
    fields.Add("updateAnchors", &ResizeToParrent::updateAnchors);
    fields.Add("isSplashScreen", &ResizeToParrent::isSplashScreen);
}
GORATH_REGISTER(ResizeToParrent);

void ResizeToParrent::Update() {
    SetAnchors(style, transform()->parent(), updateAnchors);
}

void ResizeToParrent::SetAnchors(Style along, Transform* parent, AnchorUpdate update) {
    if (!rectangle) rectangle = GetComponent<WidgetRect>();
    // Returning before SetEnabled(false) keeps the component running, so the next Update tries
    // again.
    if (!parent) return;
    // A parent 100 units wide gets a widget from -2 to 102, or from 0 to 100 for a splash screen.
    const int overhang = isSplashScreen ? 0 : 2;
    const EdgeAnchor low{.target = parent, .relative = 0, .absolute = -overhang};
    const EdgeAnchor high{.target = parent, .relative = 1, .absolute = overhang};

    rectangle->anchorUpdate = update;
    // Both passes this test and the next one, while Horizontal and Vertical each pass one and
    // leave the other two edges alone.
    if (along != Style::Vertical) {
        rectangle->leftAnchor = low;
        rectangle->rightAnchor = high;
    }
    if (along != Style::Horizontal) {
        rectangle->bottomAnchor = low;
        rectangle->topAnchor = high;
    }
    rectangle->UpdateAnchors();
    SetEnabled(false);
    OnAnchorsUpdated(rectangle);
}

}  // namespace gorath
