#pragma once

#include <vector>

#include "foundation/singletons/Monoton.h"
#include "foundation/sound/AudioClipData.h"

namespace gorath {

/// A sound that waits for its moment on the match clock.
struct TimedUnitAudio {
    /// Due `delay` seconds of match time from now.
    TimedUnitAudio(const AudioClipData& audioClipData, double delay);

    Ref<const AudioClipData> audioClipData;
    double playTime = 0;
};

/// Plays the sounds of units in step with the match. Every `delay` is in seconds of match time.
class UnitAudioManager : public Monoton<UnitAudioManager> {
public:
    static void PlaySpawn(int unitID, float delay);
    static void PlayAttack(int unitID, float delay);
    static void PlayGargoyleRangedAttack(int unitID, float delay);
    static void PlayImpact(int unitID, float delay);
    static void PlayReachVillage(int unitID, float delay);
    static void PlayLoopIntro(int unitID, float delay);
    static void PlayLoopOutro(int unitID, float delay);
    static void PlayLoopSustain(int unitID, float delay);
    /// Silences the loop of every unit of that kind.
    static void StopSustainLoop(int unitID, float fadeTime, float delay);

    static void PlayAudio(const AudioClipData& audioClipData, float delay);
    /// Does nothing: a loop is stopped through `StopSustainLoop`.
    static void StopLoopingAudio(const AudioClipData& /*audioClipData*/) {}
    /// Silences every loop and forgets what is still queued. For the end of a battle: the manager
    /// outlives it, and the next one's clock would reach those times again.
    static void StopAll();

private:
    void Update() override;

    std::vector<TimedUnitAudio> timedUnitAudios;
    /// Every loop started so far, once per start; nothing is taken out.
    std::vector<const AudioClipData*> sustainClipsPlaying;
};

}  // namespace gorath
