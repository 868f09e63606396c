/*
 * Queues the sounds of units against the match clock and starts them when they fall due. The
 * functions for single events pick a definition from the unit's set and pass it to `PlayAudio`,
 * which stamps it with a time; `Update` later takes it out and plays it. Loops are also noted by
 * address in `sustainClipsPlaying`, which the two stopping functions consult.
 */
#include "foundation/sound/UnitAudioManager.h"

#include <algorithm>

#include "battle/match/session/TimeManager.h"
#include "foundation/sound/CoreGameAudioManager.h"
#include "foundation/sound/GorathAudioManager.h"

namespace gorath {
namespace {

const UnitAudio& SoundsOf(int unitID) {
    return GorathAudioManager::GetUnitAudio(unitID);
}

}  // namespace

// The due time is fixed here: at match time 12.0, a delay of 0.5 gives 12.5.
TimedUnitAudio::TimedUnitAudio(const AudioClipData& audioClipData, double delay)
    : audioClipData(&audioClipData), playTime(TimeManager::networkTime() + delay) {}

GORATH_REGISTER(UnitAudioManager);

void UnitAudioManager::PlaySpawn(int unitID, float delay) {
    PlayAudio(SoundsOf(unitID).spawn, delay);
    PlayAudio(SoundsOf(unitID).enterBattleField, delay);
}

void UnitAudioManager::PlayAttack(int unitID, float delay) {
    PlayAudio(SoundsOf(unitID).attack, delay);
}

void UnitAudioManager::PlayGargoyleRangedAttack(int unitID, float delay) {
    PlayAudio(SoundsOf(unitID).attackRanged, delay);
}

void UnitAudioManager::PlayImpact(int unitID, float delay) {
    PlayAudio(SoundsOf(unitID).impact, delay);
}

void UnitAudioManager::PlayReachVillage(int unitID, float delay) {
    PlayAudio(SoundsOf(unitID).enterVillage, delay);
}

void UnitAudioManager::PlayLoopIntro(int unitID, float delay) {
    PlayAudio(SoundsOf(unitID).sustainIntro, delay);
}

void UnitAudioManager::PlayLoopOutro(int unitID, float delay) {
    PlayAudio(SoundsOf(unitID).sustainOutro, delay);
}

void UnitAudioManager::PlayLoopSustain(int unitID, float delay) {
    const AudioClipData& loop = SoundsOf(unitID).sustainWhileAlive;
    if (!loop || !instance()) return;
    // Noted when queued, not when heard, so that `StopSustainLoop` also acts on a loop that still
    // waits.
    instance()->sustainClipsPlaying.push_back(&loop);
    PlayAudio(loop, delay);
}

void UnitAudioManager::StopSustainLoop(int unitID, float fadeTime, float delay) {
    const AudioClipData& loop = SoundsOf(unitID).sustainWhileAlive;
    // Entries are never removed, so this turns away only kinds whose loop has not been started at
    // all.
    if (!instance() || std::ranges::count(instance()->sustainClipsPlaying, &loop) == 0) return;
    // A unit can fall before its loop has begun, which would then play on for ever.
    std::erase_if(instance()->timedUnitAudios,
                  [&](const TimedUnitAudio& timed) { return timed.audioClipData == &loop; });
    // The fade and delay apply to loops already sounding; queued ones were dropped at once.
    loop.Stop(fadeTime, delay);
}

void UnitAudioManager::PlayAudio(const AudioClipData& audioClipData, float delay) {
    if (!audioClipData || !instance()) return;
    instance()->timedUnitAudios.emplace_back(audioClipData, delay);
}

void UnitAudioManager::StopAll() {
    const Ref<UnitAudioManager> manager = instance();
    if (!manager) return;
    manager->timedUnitAudios.clear();
    // A loop started three times is listed three times and is told to stop as often.
    for (const AudioClipData* loop : manager->sustainClipsPlaying) loop->Stop();
}

void UnitAudioManager::Update() {
    // Runs from the back, so that erasing shifts only entries already visited: removing index 2 of
    // 5 moves 3 and 4. Sounds due in the same frame thus start with the last one queued.
    for (auto i = std::ssize(timedUnitAudios) - 1; i >= 0; --i) {
        // A copy, since the erase below would leave a reference on another entry or past the end.
        const TimedUnitAudio timed = timedUnitAudios[i];
        if (timed.playTime > TimeManager::networkTime()) continue;
        timedUnitAudios.erase(timedUnitAudios.begin() + i);
        if (timed.audioClipData) CoreGameAudioManager::Play(*timed.audioClipData);
    }
}

}  // namespace gorath
