/*
 * Tints an image toward black at a given strength, and rewrites an optional text each frame from
 * the state of the room.
 */
#include "battle/hud/chrome/UIFadePanelController.h"

#include "base/math/Color.h"
#include "base/reflect/Fields.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/room/RoomClient.h"
#include "engine/tween/Tween.h"
#include "foundation/config/Globals.h"

namespace gorath {

void UIFadePanelController::Describe(Fields<UIFadePanelController>& fields) {
    fields.Base<Component>();
    fields.Add("text", &UIFadePanelController::text);
}
GORATH_REGISTER(UIFadePanelController);

void UIFadePanelController::Awake() {
    image = GetComponent<Image>();
}

void UIFadePanelController::Fade(float alpha, float duration, bool disableText) {
    // Fade(0, 1, false) leaves the text as it is, so a visible one stays up while the panel
    // clears. Fade(0.5, 1, false) shows it, and a true last argument hides it at any alpha.
    if (text && (alpha > 0 || disableText)) text->SetEnabled(!disableText);
    Tween::On(image, duration).Tint(Color::black.WithAlpha(alpha));
}

void UIFadePanelController::Update() {
    if (!text) return;
    const RoomClient& room = RoomClient::instance();
    if (room.peerCount() > 1) {
        text->text = Globals::loadingStatus();
    } else {
        text->text = room.offlineMode() ? "Please wait ..." : "Waiting for opponent...";
    }
}

}  // namespace gorath
