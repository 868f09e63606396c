/*
 * Slides the pair of health rings on and off the screen and passes each health change to the ring
 * of the side concerned. Init has to come before SetHP, since it gives the rings the starting
 * health that their slices are measured against. The shown flag follows the last slide asked for,
 * not where the panel is at the moment.
 */
#include "battle/hud/village/UIPizzaHPController.h"

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/village/UIPizzaHPSliceManager.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/players/PlayerStats.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/sound/CoreGameAudio.h"
#include "tutorial/records/TutorialRuleData.h"

namespace gorath {
namespace {

constexpr Vector2 offScreen{0, 500};

int StartingHealth(const PlayerController& player) {
    return player.stats->GetStat(PlayerStatType::Health)->InitialValue;
}

}  // namespace

void UIPizzaHPController::Describe(Fields<UIPizzaHPController>& fields) {
    fields.Base<Component>();
    fields.Add("local", &UIPizzaHPController::local);
    fields.Add("remote", &UIPizzaHPController::remote);
}
GORATH_REGISTER(UIPizzaHPController);

void UIPizzaHPController::Awake() {
    rectTransform = GetComponent<LayoutRect>();
    // Matches the initial isShown of false; AnimateIn later brings the panel to the zero position.
    rectTransform->SetAnchoredPosition(offScreen);
}

void UIPizzaHPController::Init() {
    local->Init(StartingHealth(*PlayerManager::GetLocalPlayer()));
    remote->Init(StartingHealth(*PlayerManager::GetRemotePlayer()));
}

void UIPizzaHPController::AnimateIn() {
    // A slide still under way is stopped first, or two tweens would write the same position. The
    // new one starts from wherever the panel has got to.
    Tween::KillAll(rectTransform);
    Tween::On(rectTransform, 0.4f).AnchoredPosition({}).Eased(Ease::CircOut);
    BattleSounds().healthBarSwooshIn.Play();
    isShown = true;
}

void UIPizzaHPController::AnimateOut() {
    Tween::KillAll(rectTransform);
    Tween::On(rectTransform, 0.2f).AnchoredPosition(offScreen).Eased(Ease::CircIn);
    isShown = false;
}

void UIPizzaHPController::SetHP(int hp, bool isLocal, bool isInit) {
    // A tutorial that hides the rings brings them in with the first hit.
    if (!isShown && !isInit && !TutorialAllows(&TutorialRuleData::showVillageHP)) AnimateIn();

    // The ring is updated in any case, but only a slice that has just vanished earns the bounce
    // below.
    if (!(isLocal ? local : remote)->SetHP(hp)) return;
    // Ends an earlier bounce, so that two slices lost in quick succession restart at 1.5 instead
    // of competing over the scale.
    Tween::KillAll(transform());
    transform()->SetLocalScale(Vector3::one * 1.5f);
    Tween::On(transform(), 0.7f).LocalScale(Vector3::one).Eased(Ease::ExpoOut);
}

}  // namespace gorath
