#pragma once

#include "base/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace gorath {

/// Slides its object between where it was authored and a hiding place.
class UITweenController : public Component {
public:
    static void Describe(Fields<UITweenController>& fields);

    void Show(float delay = 0);
    void Hide();
    /// Jumps to where it started.
    void Reset();

    // The same for the controller beside `target`.
    static void Show(const Component& target, float delay = 0);
    static void Hide(const Component& target);
    static void Reset(const Component& target);

    Vector3 hideOffset;
    float duration = 0.3f;
    bool startHidden = false;
    Ease easeIn = Ease::SineOut;
    Ease easeOut = Ease::SineIn;
    /// Changes when a slide starts.
    bool isShown = false;

private:
    void Awake() override;
    void Slide(bool shown, Ease ease, float delay);
    Vector3 restingPlace() const {
        return isShown ? defaultPosition : defaultPosition + hideOffset;
    }

    Vector3 defaultPosition;
};

}  // namespace gorath
