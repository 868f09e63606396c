#include "battle/presentation/scenery/conditions/SpellFXMuddyLaneController.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/presentation/scenery/render/SwitchAnimator.h"
#include "battle/simulation/lanes/LaneController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "foundation/sound/GorathAudioManager.h"
#include "platform/device/InitDevice.h"

namespace gorath {

namespace {

constexpr int mudSpellID = 1;
constexpr float soundFadeSeconds = 0.5f;
constexpr float outSeconds = 1.5f;

const AudioClipData* Squelch() {
    const SpellAudio* sounds = GorathAudioManager::GetSpellAudio(mudSpellID);
    return sounds ? &sounds->sustain : nullptr;
}

}  // namespace

GORATH_REGISTER(SpellFXMuddyLaneController);

void SpellFXMuddyLaneController::Describe(Fields<SpellFXMuddyLaneController>& fields) {
    fields.Base<ISustainVFXController>();
    fields.Add("animators", &SpellFXMuddyLaneController::animators);
    fields.Add("disableOnLowEnd", &SpellFXMuddyLaneController::disableOnLowEnd);
}

void SpellFXMuddyLaneController::Activate(LaneController& lane, PlayerController* sender) {
    if (const AudioClipData* sound = Squelch()) sound->Play(0);
    SetVisible(disableOnLowEnd, InitDevice::isHighEnd());
    transform()->SetPosition(Vector3::zero);

    anim = animators.at(lane.laneID);
    const Vector3 scale = anim->transform()->localScale();
    const bool isLocal = sender && sender->isLocalPlayer();
    anim->transform()->SetLocalScale({scale.x, scale.y, isLocal ? 1.0f : -1.0f});
    Play("LeadIn");
}

void SpellFXMuddyLaneController::Deactivate() {
    if (const AudioClipData* sound = Squelch()) sound->Stop(soundFadeSeconds);
    Trigger("GoToOut");
    ReturnAfter(outSeconds);
}

void SpellFXMuddyLaneController::ResetPoolable() {
    for (Animator* animator : animators) SwitchAnimator(animator, false);
}

void SpellFXMuddyLaneController::OnDestroy() {
    if (isInPool) return;
    if (const AudioClipData* sound = Squelch()) sound->Stop();
}

}  // namespace gorath
