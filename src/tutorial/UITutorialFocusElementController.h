#pragma once

#include <optional>
#include <string>

#include "base/math/Color.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"

namespace gorath {

class Canvas;
class Image;
class LayoutRect;
class Text;

/// Lifts one element of the HUD above the dimming, pulses it, and explains it in a text box of
/// its own.
class UITutorialFocusElementController : public Component {
public:
    static void Describe(Fields<UITutorialFocusElementController>& fields);

    /// `arrowPosition` is an anchored position of the arrow; without one it keeps its own.
    void SetFocus(const std::string& text, bool tapToContinue,
                  std::optional<Vector3> arrowPosition = std::nullopt);
    void RemoveFocus();
    /// Takes away the canvas that the lift added.
    void CleanUp();
    bool isShown() const { return show; }

    /// The HUD element that is lifted.
    Ref<GameObject> element;
    /// What pulses, if anything.
    Ref<Transform> targetObject;
    Ref<GameObject> textBoxGameObject;
    Ref<GameObject> continueBtnGameObject;
    Ref<Image> imageArrow;
    Ref<Text> textTutorial;
    Ref<Text> textTap;

private:
    void Awake() override;
    void LateUpdate() override;

    Ref<Canvas> canvas;
    Vector3 arrowDefaultPosition;
    Vector3 targetObjectDefaultScale = Vector3::one;
    Color defaultTextColor = Color::white;
    bool show = false;
    TaskHandle tapAnimation;
};

}  // namespace gorath
