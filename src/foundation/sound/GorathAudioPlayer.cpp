/*
 * Plays sounds on a pool of sources that are used again once they fall silent. Both `Play`
 * overloads get a source from `FindSource`, which takes the first idle one or grows the pool, and
 * hand the sound to it. Later calls to stop a definition or change its volume recognise it by
 * address, so a caller must pass the very object it played, not an equal copy.
 */
#include "foundation/sound/GorathAudioPlayer.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "foundation/sound/AudioClipData.h"
#include "foundation/sound/AudioSourceData.h"
#include "foundation/sound/GorathAudioLibrary.h"

namespace gorath {
namespace {

constexpr std::size_t initialSources = 10;
// Limits effects alone: music may take the pool beyond it, and effects then have to wait for an
// idle source.
constexpr std::size_t maxSourcesForEffects = 40;

}  // namespace

GORATH_REGISTER(GorathAudioPlayer);

// Fills the pool up front, so that the first ten sounds at once need no new object.
void GorathAudioPlayer::Awake() {
    while (audioSourceList.size() < initialSources) AddSource();
}

void GorathAudioPlayer::Init(GorathAudioLibrary* clips) {
    library = {clips, nullptr};
}

// The play number tells this play from later ones on the same source: a handle holding 3 leaves
// the source alone once `plays` reads 4.
void PlayedSound::Stop() const {
    // Paused counts too: the pause would otherwise end with the sound of a play already over.
    if (source && source->plays == play) source->Stop(0, 0);
}

PlayedSound GorathAudioPlayer::Play(const AudioClipData& audioClipData, float pan) {
    // Effects skip the second test, so one effect can overlap itself on several sources.
    if (!audioClipData || (audioClipData.isMusic && IsPlaying(audioClipData))) return {};
    const Ref<AudioSourceData> source = FindSource(audioClipData.isMusic);
    if (!source) return {};
    source->Play(audioClipData, library, pan);
    return {.source = source, .play = source->plays};
}

Ref<AudioSource> GorathAudioPlayer::Play(std::shared_ptr<AudioClip> clip, bool loop, float volume,
                                         float pitch, float delay) {
    // A bare clip counts as an effect even when it loops, so the limit applies to it.
    const Ref<AudioSourceData> source = FindSource(false);
    if (!source) return nullptr;
    source->Play(std::move(clip), loop, volume, pitch, delay);
    return source->audioSource;
}

void GorathAudioPlayer::Stop(const AudioClipData& clipData, float fadeTime, float delay) {
    for (const auto& source : audioSourceList) {
        if (source->clipData == &clipData) source->Stop(fadeTime, delay);
    }
}

void GorathAudioPlayer::SetVolumeMultiplier(const AudioClipData& clipData, float volumeMultiplier) {
    for (const auto& source : audioSourceList) {
        if (source->clipData == &clipData) source->SetVolumeMultiplier(volumeMultiplier);
    }
}

void GorathAudioPlayer::UpdateMute(bool toggleMusic, bool toggleFx) {
    for (const auto& source : audioSourceList) source->UpdateMute(toggleMusic, toggleFx);
}

void GorathAudioPlayer::PauseAll(bool ignoreMusic) {
    for (const auto& source : audioSourceList) {
        if (source->clipData && !(ignoreMusic && source->clipData->isMusic)) source->Pause();
    }
}

// Has no music filter, so it also reaches music that `PauseAll(true)` left running.
void GorathAudioPlayer::ResumeAll() {
    for (const auto& source : audioSourceList) {
        if (source->clipData) source->Resume();
    }
}

void GorathAudioPlayer::Update() {
    currentlyPlayingSources = static_cast<int>(std::ranges::count_if(
        audioSourceList, [](const auto& source) { return source->isPlaying(); }));
}

Ref<AudioSourceData> GorathAudioPlayer::AddSource() {
    const auto source =
        GameObject::Create("Audio Source", transform())->AddComponent<AudioSourceData>();
    // Comes before the source joins the list, so that nothing walking the pool meets one that is
    // not set up.
    source->Init();
    return audioSourceList.emplace_back(source);
}

Ref<AudioSourceData> GorathAudioPlayer::FindSource(bool isMusic) {
    for (const auto& source : audioSourceList) {
        if (!source->isPlaying()) return source;
    }
    // With 39 busy sources an effect still adds the 40th; with 40 it gets null.
    return isMusic || audioSourceList.size() < maxSourcesForEffects ? AddSource() : nullptr;
}

// A source keeps its `clipData` after the sound has ended, so the address alone does not prove
// that it still plays.
bool GorathAudioPlayer::IsPlaying(const AudioClipData& clipData) const {
    return std::ranges::any_of(audioSourceList, [&](const auto& source) {
        return source->clipData == &clipData && source->isPlaying();
    });
}

}  // namespace gorath
