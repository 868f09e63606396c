#pragma once

#include <optional>
#include <string_view>

#include "base/Ref.h"
#include "base/math/Vector3.h"
#include "foundation/sound/CoreGameAudio.h"
#include "tutorial/records/TutorialRuleData.h"

namespace gorath {

class Camera;
class CanvasGroup;
class GameObjectPoolController;
class Poolable;
class Transform;
struct AudioClipData;

// What several parts of the HUD share.

const CoreGameAudio& BattleSounds();

/// Whether the running tutorial has that rule on. Outside a tutorial all is allowed...
bool TutorialAllows(bool TutorialRuleData::* rule);
/// ...and nothing is granted.
bool TutorialGrants(bool TutorialRuleData::* rule);

/// Whether the server environment is one that only developers use.
bool HasCheats();

Ref<Camera> BattleCamera();
/// The point of the HUD that lies over a point of the battlefield.
std::optional<Vector3> PointOnHud(Vector3 worldPosition, const Camera& camera);

/// Tells the player, in words at the card and with a sound, why it cannot be played.
void ShowRefusal(std::string_view textKey, const Transform& card, const AudioClipData& sound);
/// Lets something that was spent float away.
void RiseAndFade(CanvasGroup& group);
/// A crosshair that was hidden pops in.
void ShowCrosshair(Transform& crosshair, bool on, bool unscaledTime);

/// Takes an object from its pool and puts it, unscaled, under `parent`.
Ref<Poolable> BorrowFrom(GameObjectPoolController& pool, Transform* parent);
template <class T>
Ref<T> Borrow(GameObjectPoolController& pool, Transform* parent) {
    return &dynamic_cast<T&>(*BorrowFrom(pool, parent));
}

}  // namespace gorath
