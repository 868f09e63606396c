#pragma once

#include <optional>
#include <string>

#include "foundation/singletons/Monoton.h"
#include "foundation/sound/GorathAudioPlayer.h"
#include "foundation/sound/StaticGameAudioData.h"

namespace gorath {

/// The sound service: loads the definitions and the clips, owns the player and finds the sound
/// sets. Until it has loaded, every set is there but silent.
class GorathAudioManager : public Monoton<GorathAudioManager> {
public:
    static constexpr const char* gorathAudioTextResourcePath = "Audio/gorath_audio";

    /// Loads over the next frames, once. It always ends with `isDone`, and with `error` if it
    /// failed.
    void Load();

    static const MainMenuAudio& GetMainMenuAudio();
    static const CoreGameAudio& GetCoreGameAudio();
    /// An empty set for an unknown id.
    static const UnitAudio& GetUnitAudio(int unitID);
    static const GorathAudio& GetGorathAudio(int gorathID);
    /// Null for an unknown id.
    static const SpellAudio* GetSpellAudio(int spellID);

    /// Does nothing: the player pauses sounds.
    void Pause(bool /*pause*/) {}

    Ref<GorathAudioPlayer> player;
    bool isLoading = false;
    bool isDone = false;
    /// None until a load has finished; then empty, or what went wrong.
    std::optional<std::string> error;
    StaticGameAudioData audioData;
    /// Nothing reads it.
    int sourcesPlaying = 0;

private:
    void Awake() override;

    Task LoadAndReport();
    Task LoadResources();
};

}  // namespace gorath
