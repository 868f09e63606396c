/*
 * Forwards play, stop and volume calls on a sound definition to the audio player, and describes
 * both records for reflection. The player is looked up afresh through the audio manager on each
 * call, and without one the call does nothing. The definition passes itself by reference, so the
 * player sees the caller's own record.
 */
#include "foundation/sound/AudioClipData.h"

#include "base/reflect/Fields.h"
#include "foundation/sound/GorathAudioManager.h"

namespace gorath {
namespace {

/// Null while the application quits.
Ref<GorathAudioPlayer> Player() {
    const Ref<GorathAudioManager> manager = GorathAudioManager::instance();
    return manager ? manager->player : nullptr;
}

}  // namespace

void AudioClipReference::Describe(Fields<AudioClipReference>& fields) {
    fields.Add("libraryIndex", &AudioClipReference::libraryIndex);
    fields.Add("path", &AudioClipReference::path);
}
GORATH_REGISTER(AudioClipReference);

void AudioClipData::Describe(Fields<AudioClipData>& fields) {
    fields.Add("clips", &AudioClipData::clips);
    fields.Add("volume", &AudioClipData::volume);
    fields.Add("picth", &AudioClipData::picth);
    fields.Add("looping", &AudioClipData::looping);
    fields.Add("isMusic", &AudioClipData::isMusic);
    fields.Add("delay", &AudioClipData::delay);
    fields.Add("actionName", &AudioClipData::actionName);
    fields.Add("foldOut", &AudioClipData::foldOut);
}
GORATH_REGISTER(AudioClipData);

// A default definition holds one reference with index -1 and therefore tests true. Emptying the
// list is what makes this one test false.
AudioClipData AudioClipData::None() {
    AudioClipData none;
    none.clips.clear();
    return none;
}

void AudioClipData::Play(float pan) const {
    if (const auto player = Player()) player->Play(*this, pan);
}

void AudioClipData::Stop(float fadeTime, float delay) const {
    if (const auto player = Player()) player->Stop(*this, fadeTime, delay);
}

void AudioClipData::SetVolumeMultiplier(float volumeMultiplier) const {
    if (const auto player = Player()) player->SetVolumeMultiplier(*this, volumeMultiplier);
}

}  // namespace gorath
