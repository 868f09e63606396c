#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <span>
#include <vector>

#include "base/Action.h"
#include "base/Ref.h"
#include "engine/animation/ClipTrack.h"

namespace gorath {

class AnimationClip;
class Transform;

/// One clip's share in a pose.
struct ClipLayer {
    const AnimationClip* clip = nullptr;
    /// Within the clip.
    float time = 0;
    float weight = 0;
};

/// Blends clips and writes the result to the objects below a root. A clip's tracks find their
/// objects when it is first applied; after that, applying neither searches nor allocates.
class ClipMixer {
public:
    /// Transforms, or all else: the two can be applied apart.
    enum class Group { Transforms, Properties };

    explicit ClipMixer(Group group) : group(group) {}

    /// Weights count relative to their sum. The clips must outlive the mixer.
    void Apply(Transform& root, std::span<const ClipLayer> layers);

private:
    /// One property of one object, and the blend being gathered for it.
    struct Channel {
        void Add(Vector4 value, float share);
        void Write();

        Ref<Transform> transform;
        const ClipTrack* firstTrack = nullptr;
        Action<Vector4> writeOther;
        Vector4 rest;
        Vector4 sum;
        float weight = 0;
        bool wasDriven = false;
    };

    struct Binding {
        const ClipTrack* track;
        std::size_t channel;
    };

    const std::vector<Binding>& BindingsOf(const AnimationClip& clip, Transform& root);
    std::size_t ChannelFor(const ClipTrack& track, Transform& target);

    Group group;
    /// A deque, so that a channel stays put while its write makes scripts bind others.
    std::deque<Channel> channels;
    std::map<const AnimationClip*, std::vector<Binding>> bindings;
};

}  // namespace gorath
