/*
 * Runs a canvas button through its press: it shrinks while held, returns on release, and on a
 * click plays a sound, notifies `OnClick` and then runs the wired `action`. The flag
 * `buttonEnable` decides whether a press or click has any effect. Both scale changes go through
 * ScaleTo, so a new one replaces the one still running.
 */
#include "devtools/lobby/DevButtonController.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/GorathAudioManager.h"

namespace gorath {

void DevButtonController::Describe(Fields<DevButtonController>& fields) {
    fields.Base<Component>();
    fields.Add("textButton", &DevButtonController::textButton);
    fields.Add("imageButton", &DevButtonController::imageButton);
    fields.Add("icon", &DevButtonController::icon);
    fields.Add("action", &DevButtonController::action);
    fields.Add("pressedScale", &DevButtonController::pressedScale);
    fields.Add("pressSeconds", &DevButtonController::pressSeconds);
    fields.Operation("OpenScene", &DevButtonController::OpenScene);
}
GORATH_REGISTER(DevButtonController);

void DevButtonController::SetText(std::string text) {
    textButton->text = std::move(text);
}

void DevButtonController::SetColor(Color color) {
    imageButton->color = color;
}

void DevButtonController::ShowAsChosen(bool isChosen) {
    SetColor(isChosen ? Color::white : Color::gray);
}

void DevButtonController::OnPointerDown(const PointerEvent&) {
    if (buttonEnable) ScaleTo(pressedScale);
}

// Unlike the other two handlers this one ignores `buttonEnable`, so a button disabled while held
// down still returns to full size.
void DevButtonController::OnPointerUp(const PointerEvent&) {
    ScaleTo(1);
}

void DevButtonController::OnPointerClick(const PointerEvent&) {
    // The flag is read once, so a handler of `OnClick` that disables this button does not keep
    // `action` from running.
    if (!buttonEnable) return;
    GorathAudioManager::GetMainMenuAudio().uiButtonSub.Play();
    OnClick(*this);
    action();
}

void DevButtonController::OpenScene(const std::string& scene) {
    Scenes::Load(scene);
}

void DevButtonController::ScaleTo(float scale) {
    // A quick tap releases before the press tween ends; without this, both tweens would drive the
    // same scale. It ends every tween on this transform, whoever began it.
    Tween::KillAll(transform());
    Tween::On(transform(), pressSeconds).LocalScale(Vector3::one * scale).Unscaled();
}

}  // namespace gorath
