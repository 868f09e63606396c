/*
 * Declares a pressable button that turns a click into a call with its index, once its creator has
 * set OnButtonClick and called Init.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace gorath {

class Image;
class Sprite;
class Text;
class UITextRefresher;

/// A button of the battle's dialog box. The first is blue.
class UIDialogButtonController : public Component, public PressHandler {
public:
    static void Describe(Fields<UIDialogButtonController>& fields);

    void Init(const std::string& text, int index);

    Action<int> OnButtonClick;

private:
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    std::shared_ptr<Sprite> spriteNormal;
    std::shared_ptr<Sprite> spriteBlue;
    Ref<Image> imageBackground;
    Ref<Text> textButton;

    // Counts from 0 and is what OnButtonClick receives.
    int id = 0;
    // Kept so that OnDestroy can undo what Init added; may be null.
    Ref<UITextRefresher> refresher;
};

}  // namespace gorath
