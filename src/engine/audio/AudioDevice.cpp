/*
 * Opens the SDL sound device and connects it to the mixer. SDL calls Fill on its own thread for
 * each block, while Play changes the voices from the caller's thread under the device lock.
 * Without a device, Play returns at once.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <string>

#include "base/Log.h"
#include "base/QuietStderr.h"
#include "engine/audio/AudioClip.h"

namespace gorath {

namespace {

constexpr int frequency = 44100;
constexpr int framesPerBlock = 1024;

void Fill(void* mixer, Uint8* bytes, int size) {
    // SDL counts in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

}  // namespace

AudioDevice::AudioDevice() : mixer(frequency) {
    if (!Open()) Log::Info(std::string("Playing without sound: ") + SDL_GetError());
}

bool AudioDevice::Open() {
    const QuietStderr quiet;
    isInitialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const SDL_AudioSpec wanted{.freq = frequency,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = framesPerBlock,
                               .callback = Fill,
                               .userdata = &mixer};
    // Allowing no changes makes SDL convert, so Fill gets the format asked for here.
    if (isInitialised) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device) SDL_PauseAudioDevice(device, 0);
    return device != 0;
}

AudioDevice::~AudioDevice() {
    // Comes before the mixer is destroyed, since Fill uses it until the device is closed.
    if (device) SDL_CloseAudioDevice(device);
    if (isInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Play(std::span<const Voice> voices) {
    if (!device) return;
    // Read from disk here, so that the device is not kept waiting.
    for (const Voice& voice : voices) voice.clip->samples();
    SDL_LockAudioDevice(device);
    mixer.SetVoices(voices);
    SDL_UnlockAudioDevice(device);
}

}  // namespace gorath
