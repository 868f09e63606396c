#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class AudioClip;

/// Every clip that a sound definition can name, by index.
class GorathAudioLibrary : public Component {
public:
    static void Describe(Fields<GorathAudioLibrary>& fields);

    /// Null for an index outside the library.
    std::shared_ptr<AudioClip> GetClip(int libraryIndex) const;
    /// -1 for a clip that is not in the library.
    int GetLibraryIndex(const std::shared_ptr<AudioClip>& clip) const;

    std::vector<std::shared_ptr<AudioClip>> clips;
};

}  // namespace gorath
