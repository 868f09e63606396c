/*
 * Links clips and numbers in both directions by position in `clips`, so changing the order of that
 * list changes what a stored index means.
 */
#include "foundation/sound/GorathAudioLibrary.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/audio/AudioClip.h"

namespace gorath {

void GorathAudioLibrary::Describe(Fields<GorathAudioLibrary>& fields) {
    fields.Base<Component>();
    fields.Add("clips", &GorathAudioLibrary::clips);
}
GORATH_REGISTER(GorathAudioLibrary);

std::shared_ptr<AudioClip> GorathAudioLibrary::GetClip(int libraryIndex) const {
    return libraryIndex >= 0 && libraryIndex < std::ssize(clips) ? clips[libraryIndex] : nullptr;
}

// Compares pointers, not contents; of duplicates, the first index wins.
int GorathAudioLibrary::GetLibraryIndex(const std::shared_ptr<AudioClip>& clip) const {
    const auto found = std::ranges::find(clips, clip);
    return found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
}

}  // namespace gorath
