#pragma once

#include <string>

#include "base/Event.h"
#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/OperationCall.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

class Image;
class Text;

/// A button on the canvas of the developer scenes.
class DevButtonController : public Component, public PressHandler {
public:
    static void Describe(Fields<DevButtonController>& fields);

    void SetText(std::string text);
    void SetColor(Color color);
    /// For one of a set of choices: white when chosen, and grey when not.
    void ShowAsChosen(bool isChosen);
    void DisableButton() { buttonEnable = false; }

    Event<DevButtonController&> OnClick;
    Ref<Text> textButton;
    Ref<Image> imageButton;
    /// Optional.
    Ref<Image> icon;
    bool buttonEnable = true;

private:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    void OpenScene(const std::string& scene);
    void ScaleTo(float scale);

    /// Runs after `OnClick`, for what content can wire by itself.
    OperationCall action;
    float pressedScale = 0.94f;
    float pressSeconds = 0.06f;
};

}  // namespace gorath
