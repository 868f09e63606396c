/*
 * Steps through a list of sprites at `fps` and writes the current one into the image found in
 * Awake. Play and Stop both go back to the first sprite, and ManualUpdate moves on only while
 * playing.
 */
#include "battle/hud/widgets/UISpriteAnimationController.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"

namespace gorath {

void UISpriteAnimationController::Describe(Fields<UISpriteAnimationController>& fields) {
    fields.Base<Component>();
    fields.Add("fps", &UISpriteAnimationController::fps);
    fields.Add("loop", &UISpriteAnimationController::loop);
    fields.Add("autoPlay", &UISpriteAnimationController::autoPlay);
    fields.Add("hideWhenStopped", &UISpriteAnimationController::hideWhenStopped);
    fields.Add("sprites", &UISpriteAnimationController::sprites);
}
GORATH_REGISTER(UISpriteAnimationController);

void UISpriteAnimationController::Awake() {
    image = GetComponent<Image>();
    if (autoPlay) {
        Play();
    } else {
        Stop();
    }
}

void UISpriteAnimationController::Play() {
    image->SetEnabled(true);
    isPlaying = true;
    lastSpriteUpdateTime = Time::time();
    ShowFrame(0);
}

void UISpriteAnimationController::Stop() {
    if (hideWhenStopped) image->SetEnabled(false);
    isPlaying = false;
    ShowFrame(0);
}

void UISpriteAnimationController::ManualUpdate() {
    if (!isPlaying) return;
    const float due = lastSpriteUpdateTime + 1 / float(fps);
    if (Time::time() < due) return;
    // The due time is stored, not the present, so lateness does not add up. At 10 fps, a step made
    // at 0.13 for a frame due at 0.1 leaves the next one due at 0.2.
    lastSpriteUpdateTime = due;
    // The last sprite is held for its full frame before the loop or the stop.
    if (currentSpriteIndex + 1 < sprites.size()) return ShowFrame(currentSpriteIndex + 1);
    if (loop) return ShowFrame(0);
    Stop();
}

void UISpriteAnimationController::ShowFrame(std::size_t index) {
    currentSpriteIndex = index;
    if (sprites.empty()) return;
    image->sprite = sprites[std::min(index, sprites.size() - 1)];
}

}  // namespace gorath
