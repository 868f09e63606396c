/*
 * Moves the end point of a slide tween whenever the screen's safe area changes. The subclasses
 * supply the shift in pixels, and Update turns it into units.
 */
#include "ui/framework/fitting/SafeAreaPanel.h"

#include "base/reflect/Fields.h"
#include "engine/render/Screen.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetTweens.h"

namespace gorath {

GORATH_REGISTER(SafeAreaLeft);
GORATH_REGISTER(SafeAreaRight);

void SafeAreaPanel::Start() {
    tp = GetComponent<PositionTween>();
    // The nearest root above, rather than a count of levels, so a template may nest the panel.
    uiRoot = GetComponentInParent<WidgetRoot>();
    // Assumes the full screen at first, so without cut-outs Update returns early and the tween
    // stays untouched.
    LastSafeArea = {0, 0, Screen::size().x, Screen::size().y};
    originalX = tp->to.x;
    Update();
}

void SafeAreaPanel::Update() {
    if (Screen::safeArea() == LastSafeArea) return;
    LastSafeArea = Screen::safeArea();

    float offset = OffsetFor(LastSafeArea);
    // With a manual width of 960 on a screen 1920 wide, 40 pixels become 20 units.
    if (Screen::width() >= uiRoot->manualWidth)
        offset *= static_cast<float>(uiRoot->manualWidth) / Screen::size().x;
    // Must be read before the end point moves, as a panel resting there has to follow it.
    const bool wasOut = tp->value() == tp->to;
    // Counted from the original x, so that successive changes do not add up.
    tp->to.x = originalX + offset;
    if (wasOut) tp->SetValue(tp->to);
}

float SafeAreaLeft::OffsetFor(Rect safeArea) const {
    return safeArea.x / 2;
}

float SafeAreaRight::OffsetFor(Rect safeArea) const {
    // A safe area from 100 to 1820 on a screen 1920 wide gives -100, a move to the left.
    return safeArea.x + safeArea.width - Screen::size().x;
}

}  // namespace gorath
