/*
 * Gives the HUD's parts shared answers about tutorial rules, server environment and cameras, and
 * shared effects for refusals, spent items, crosshairs and pooled objects. The functions keep no
 * state of their own: they ask the singletons at the time of the call or act on the objects passed
 * in. Those singletons must therefore exist before a function that uses them is called.
 */
#include "battle/hud/HudTools.h"

#include "battle/hud/UIGameController.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenPlane.h"
#include "foundation/config/Globals.h"
#include "foundation/pools/GameObjectPoolController.h"
#include "foundation/pools/Poolable.h"
#include "foundation/sound/AudioClipData.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "tutorial/CoreGameTutorialController.h"
#include "tutorial/UIHelperTextController.h"
#include "tutorial/records/TutorialMatchData.h"

namespace gorath {

const CoreGameAudio& BattleSounds() {
    return GorathAudioManager::GetCoreGameAudio();
}

bool TutorialAllows(bool TutorialRuleData::* rule) {
    // Outside a tutorial the first test settles it and no rule is read. Within one, the answer is
    // the rule itself.
    return !CoreGameTutorialController::instance()->isTutorial() || TutorialGrants(rule);
}

bool TutorialGrants(bool TutorialRuleData::* rule) {
    const Ref<CoreGameTutorialController> tutorial = CoreGameTutorialController::instance();
    // The test for a tutorial comes first, so the rule data is touched only while one runs.
    return tutorial->isTutorial() && tutorial->data->rules.*rule;
}

bool HasCheats() {
    using enum Globals::ServerState;
    const auto state = Globals::serverState();
    // Lists the states without cheats, so a state added to the enum counts as having them until it
    // is named here.
    return state != TEST_NO_CHEATS && state != LIVE && state != STAGING;
}

Ref<Camera> BattleCamera() {
    return InGameCameraController::instance()->GetComponentInChildren<Camera>();
}

std::optional<Vector3> PointOnHud(Vector3 worldPosition, const Camera& camera) {
    const Ref<UIGameController> hud = UIGameController::instance();
    // Two cameras take part: the given one turns the world point into a screen point, and the
    // canvas's camera carries that onto the plane of the HUD. Callers must handle an empty result.
    return ScreenPointToWorldOnPlane(*hud->GetRectTransform()->transform(),
                                     camera.WorldToScreenPoint(worldPosition).xy(),
                                     hud->GetCanvas()->camera());
}

void ShowRefusal(std::string_view textKey, const Transform& card, const AudioClipData& sound) {
    UIHelperTextController::instance()->Init(Strings::Get(textKey), card.position());
    sound.Play();
}

void RiseAndFade(CanvasGroup& group) {
    const Ref<LayoutRect> rect = group.GetComponent<LayoutRect>();
    // Tweens left from an earlier call are ended first, or they would compete with the new ones
    // for alpha and position.
    Tween::KillAll(&group);
    Tween::KillAll(rect);
    Tween::On(&group, 0.1f).Alpha(1);
    Tween::On(rect, 1.2f).AnchoredPosition({0, 40}).Relative().Eased(Ease::SineOut);
    // Starts after 0.6 s and lasts 0.6 s, so the fade ends together with the 1.2 s rise. The rise
    // is relative to where the rect stands at the call.
    Tween::On(&group, 0.6f).Alpha(0).Delay(0.6f);
}

void ShowCrosshair(Transform& crosshair, bool on, bool unscaledTime) {
    // Must be asked before SetActive below. Repeated calls with `on` set do not restart the pop,
    // which shrinks from double size to normal in 0.3 s.
    if (on && !crosshair.gameObject()->activeSelf()) {
        crosshair.SetLocalScale(Vector3::one * 2);
        Tween::On(&crosshair, 0.3f)
            .LocalScale(Vector3::one)
            .Eased(Ease::BackOut)
            .Unscaled(unscaledTime);
    }
    crosshair.gameObject()->SetActive(on);
}

Ref<Poolable> BorrowFrom(GameObjectPoolController& pool, Transform* parent) {
    const Ref<Poolable> lent = pool.GetPoolable();
    lent->transform()->SetParent(parent, false);
    // A pooled object can still carry the scale of its last use, so it is set anew at each loan.
    lent->transform()->SetLocalScale(Vector3::one);
    return lent;
}

}  // namespace gorath
