#include "foundation/sound/GorathAudioController.h"

#include <utility>

#include "battle/match/players/PlayerGameSettings.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"

namespace gorath {
namespace {

constexpr float battlePan = 0.8f;
constexpr float menuPan = 1;

constexpr std::pair<GorathState, AudioClipData GorathAudio::*> voices[] = {
    {GorathState::GameStart, &GorathAudio::enter},
    {GorathState::GameStartAlt, &GorathAudio::enterAlt},
    {GorathState::SpellCast, &GorathAudio::gorathPower},
    {GorathState::ManaPotion, &GorathAudio::manaPotion},
    {GorathState::ReactionPositive, &GorathAudio::positive},
    {GorathState::ReactionNegative, &GorathAudio::negative},
    {GorathState::Win, &GorathAudio::win},
    {GorathState::Lose, &GorathAudio::lose},
};

}  // namespace

GORATH_REGISTER(GorathAudioController);

void GorathAudioController::Init(int gorathID) {
    heroID = gorathID;
    const GorathData* hero = InterfaceStaticData::GetGorathData(gorathID);
    isInitialized =
        hero && !hero->isDevGorath && GorathAudioManager::GetGorathAudio(gorathID).enter;
}

void GorathAudioController::Init(const PlayerGameSettings& settings) {
    isLocalPlayer = settings.isLocalPlayer();
    Init(settings.gorathID);
}

void GorathAudioController::TriggerAudio(GorathState newState) const {
    if (!isInitialized) return;
    for (const auto& [state, voice] : voices) {
        if (state == newState) (GorathAudioManager::GetGorathAudio(heroID).*voice).Play(GetPan());
    }
}

float GorathAudioController::GetPan() const {
    if (!isLocalPlayer) return menuPan;
    return *isLocalPlayer ? -battlePan : battlePan;
}

}  // namespace gorath
