/*
 * Lays the beam from its owner, starts one of the unit's ability sounds and, a second later,
 * flashes the enemies in front. PlaySound keeps a handle to the sound it started, which Remove
 * uses to stop just that one.
 */
#include "battle/presentation/units/effects/FXLaserBotAbilityController.h"

#include <cstddef>
#include <vector>

#include "base/reflect/Fields.h"
#include "battle/match/CoreGameTools.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitList.h"
#include "battle/simulation/units/UnitManager.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "foundation/sound/AudioClipData.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/sound/UnitAudio.h"
#include "gamedata/spells/TargetTypes.h"

namespace gorath {
namespace {

// Seconds from the start of the beam to the flashes. It must stay below `duration`, 1.967 by
// default, or the return to the pool would come before them.
constexpr float burnDelay = 1;

}  // namespace

GORATH_REGISTER(FXLaserBotAbilityController);

void FXLaserBotAbilityController::Describe(Fields<FXLaserBotAbilityController>& fields) {
    fields.Base<AbilityVFXController>();
    fields.Add("duration", &FXLaserBotAbilityController::duration);
}

Task FXLaserBotAbilityController::Show(UnitList, const UnitAbility*) {
    PlaceAtOwner();
    transform()->SetLocalRotation(owner->transform()->rotation());
    MirrorForSide();
    Play();
    PlaySound();
    // The clean-up is this task and the flashes a named call; both live on the effect's object,
    // so a return to the pool, early or on time, ends them together and nothing flashes after.
    CallLater("impactFlashRoutine", burnDelay, [this] { FlashUnitsInFront(); });
    co_await ReturnAfter(duration);
}

void FXLaserBotAbilityController::PlaySound() {
    const std::vector<AudioClipData>& sounds =
        GorathAudioManager::GetUnitAudio(owner->id).abilities;
    // Cleared before the early return, so that a reused effect whose unit has no sounds does not
    // keep the clip and handle of its last showing.
    audioClip = nullptr;
    beamSound = {};
    if (sounds.empty()) return;
    audioClip =
        &sounds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(sounds.size())))];
    // Without a manager or a player the beam is silent and the handle stays empty.
    if (const Ref<GorathAudioManager> audio = GorathAudioManager::instance();
        audio && audio->player) {
        beamSound = audio->player->Play(*audioClip, 0);
    }
}

void FXLaserBotAbilityController::FlashUnitsInFront() {
    // Asked for when the flashes fall due, not when the beam starts, so units that came or went in
    // that second are counted rightly.
    const UnitList enemies =
        UnitManager::instance()->GetUnits(owner->playerID(), PlayerTargetType::Enemy,
                                          owner->laneID(), false, false, LaneTargetType::Targeted);
    for (const Ref<UnitController>& enemy : CoreGameTools::GetUnitsInFront(*owner, enemies)) {
        enemy->VisualImpact();
    }
}

void FXLaserBotAbilityController::Remove() {
    beamSound.Stop();
    // Emptied once stopped, so that a second Remove has no old sound to act on.
    beamSound = {};
    ReturnToPool();
}

}  // namespace gorath
