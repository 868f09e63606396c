/*
 * Plays a hero's voice line for a given state, panned by whose hero it is. Init picks the voice
 * set and decides whether the hero speaks at all, and TriggerAudio then finds the line through a
 * table of member pointers. The Init that takes settings also keeps a copy of them, and having
 * that copy is what selects the battle's pan over the menu's.
 */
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

// A state without a row here plays nothing.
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
    gorathAudio = &GorathAudioManager::GetGorathAudio(gorathID);
    const GorathData* hero = InterfaceStaticData::GetGorathData(gorathID);
    // Stays false without a hero record, for a dev hero or without an enter line, and TriggerAudio
    // then returns at once.
    isInitialized = hero && !hero->isDevGorath && gorathAudio->enter;
}

void GorathAudioController::Init(const PlayerGameSettings& playerSettings) {
    settings = std::make_shared<const PlayerGameSettings>(playerSettings);
    // Asked now, while the match's room can tell, the copy keeps its side for the results too.
    settings->isLocalPlayer();
    Init(playerSettings.gorathID);
}

void GorathAudioController::TriggerAudio(GorathState newState) const {
    if (!isInitialized) return;
    for (const auto& [state, voice] : voices) {
        if (state == newState) (gorathAudio->*voice).Play(GetPan());
    }
}

float GorathAudioController::GetPan() const {
    if (!settings) return menuPan;
    // The local player's hero speaks from the left at -0.8, any other from the right at 0.8.
    return settings->isLocalPlayer() ? -battlePan : battlePan;
}

}  // namespace gorath
