#pragma once

#include <string>

#include "foundation/sound/AudioClipData.h"

namespace gorath {

/// Base of the sound sets. A set cannot be copied, since its definitions go by their addresses.
struct IGameAudio {
    IGameAudio() = default;
    IGameAudio(const IGameAudio&) = delete;
    IGameAudio& operator=(const IGameAudio&) = delete;
    virtual ~IGameAudio() = default;

    /// The reference name of the hero, unit or spell that the set belongs to.
    virtual std::string name() const = 0;
};

}  // namespace gorath
