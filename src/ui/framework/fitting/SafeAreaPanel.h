#pragma once

#include "base/math/Rect.h"
#include "engine/scene/Component.h"

namespace gorath {

class PositionTween;
class WidgetRoot;

/// Keeps the place to which a side panel slides clear of the screen's cut-outs.
class SafeAreaPanel : public Component {
protected:
    /// How far to the right the panel must move, in pixels.
    virtual float OffsetFor(Rect safeArea) const = 0;

private:
    void Start() override;
    void Update() override;

    Rect LastSafeArea;
    Ref<PositionTween> tp;
    Ref<WidgetRoot> uiRoot;
    float originalX = 0;
};

class SafeAreaLeft : public SafeAreaPanel {
private:
    float OffsetFor(Rect safeArea) const override;
};

class SafeAreaRight : public SafeAreaPanel {
private:
    float OffsetFor(Rect safeArea) const override;
};

}  // namespace gorath
