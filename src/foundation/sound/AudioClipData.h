#pragma once

#include <string>
#include <vector>

#include "base/Tracked.h"

namespace gorath {

template <class T>
class Fields;

/// Names a clip of the library. It holds no clip of its own beside the index: only an editing
/// tool would fill one, and playing always goes through the library.
struct AudioClipReference {
    static void Describe(Fields<AudioClipReference>& fields);

    /// -1 for no clip.
    int libraryIndex = -1;
    /// Only a label.
    std::string path;
};

/// One sound definition. Sources know it by its address, so play and stop the record in its set and
/// not a copy.
struct AudioClipData : Tracked {
    static void Describe(Fields<AudioClipData>& fields);

    /// What a sound set holds where it has no definition. Playing or stopping it does nothing.
    static AudioClipData None();
    explicit operator bool() const { return !clips.empty(); }

    /// `pan` runs from -1 (left) to 1 (right).
    void Play(float pan = 0) const;
    /// Stops every source that plays this definition: after `delay`, over `fadeTime`.
    void Stop(float fadeTime = 0, float delay = 0) const;
    void SetVolumeMultiplier(float volumeMultiplier) const;

    /// Each play picks one at random.
    std::vector<AudioClipReference> clips{AudioClipReference{}};
    float volume = 1;
    float picth = 1;
    bool looping = false;
    /// Music follows the music switch, never plays twice at once and may play through a pause.
    bool isMusic = false;
    float delay = 0;
    /// Only for editing tools.
    std::string actionName;
    bool foldOut = false;
};

}  // namespace gorath
