#pragma once

#include <cstddef>
#include <string>

#include "bake/sound/Signal.h"

/// What happens to a mix on its way into a file, in the order given here.
namespace gorath::bake::sound {

/// Removes what lies below hearing, which would only use up headroom.
void RemoveRumble(Channels& channels);

/// Adds a room that takes `seconds` to fall silent, and lengthens the sound by as much.
void AddReverb(Channels& channels, float amount, float seconds);

/// Adds whatever rings on past `length` onto the beginning, so that the end runs into it.
void FoldIntoLoop(Channels& channels, std::size_t length);

/// Scales the sound so that its loudest tenth of a second has this level. False if it is silent.
bool SetLoudness(Channels& channels, float decibels);

/// Turns the level down smoothly around every peak that would come within 1 dB of full scale.
void Limit(Channels& channels, bool looping);

/// Cuts off the inaudible end and fades into the cut.
void TrimSilence(Channels& channels);

/// A 16-bit WAV file.
std::string EncodeWav(const Channels& channels);

}  // namespace gorath::bake::sound
