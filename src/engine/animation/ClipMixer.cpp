/*
 * Blends weighted clip layers and writes the result to the transforms or properties below a root.
 * A clip's tracks are bound to channels on first use, and tracks that drive the same thing share a
 * channel, which is where clips mix. `Apply` adds up all the layers before it writes any channel,
 * since a write may run scripts.
 */
#include "engine/animation/ClipMixer.h"

#include <utility>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

using Kind = ClipTrack::Kind;

Vector4 Read(const Transform& transform, Kind kind) {
    if (kind == Kind::Position) return Vector4::From(transform.localPosition());
    if (kind == Kind::Scale) return Vector4::From(transform.localScale());
    const auto [x, y, z, w] = transform.localRotation();
    return {x, y, z, w};
}

bool DriveTheSame(const ClipTrack& a, const ClipTrack& b) {
    return a.kind == b.kind && (a.kind != Kind::Other || a.property == b.property);
}

}  // namespace

void ClipMixer::Channel::Add(Vector4 value, float share) {
    // A quaternion and its negative are the same rotation, but adding them would cancel out.
    // Turning the value to the side of the sum avoids that.
    const bool isOpposed = firstTrack->kind == Kind::Rotation && Vector4::Dot(sum, value) < 0;
    sum += value * (isOpposed ? -share : share);
    weight += share;
}

void ClipMixer::Channel::Write() {
    // A transform that the clips let go of is put back once, and then left to the scripts.
    const bool isDriven = weight > 0;
    // A property is written only while driven, whereas a transform is due once more after its last
    // clip lets go, to return to rest.
    const bool isDue = std::exchange(wasDriven, isDriven) ? isDriven || !writeOther : isDriven;
    if (!isDue) return;
    // Transforms fill the missing share with their rest value: at weight 0.25, a position of 4
    // over a rest of 0 gives 1. A property has no rest value, and the division below gives it the
    // full 4.
    if (!writeOther && weight < 1) Add(rest, 1 - weight);
    // Emptying both here readies the channel for the next `Apply`, even if the write below does
    // not happen.
    const Vector4 value = std::exchange(sum, {}) / std::exchange(weight, 0.0f);

    if (!transform) return;
    switch (firstTrack->kind) {
        case Kind::Position: return transform->SetLocalPosition(value.xyz());
        case Kind::Scale: return transform->SetLocalScale(value.xyz());
        case Kind::Rotation:
            return transform->SetLocalRotation(
                Quaternion{value.x, value.y, value.z, value.w}.normalized());
        case Kind::Other: return writeOther(value);
    }
}

void ClipMixer::Apply(Transform& root, std::span<const ClipLayer> layers) {
    // Null clips count towards the total although they add no values. The share they leave open is
    // what brings in the rest pose.
    float total = 0;
    for (const ClipLayer& layer : layers) total += layer.weight;
    for (const auto& [clip, time, weight] : layers) {
        if (!clip || weight <= 0) continue;
        for (const auto& [track, channel] : BindingsOf(*clip, root)) {
            channels[channel].Add(track->Evaluate(time, clip->length), weight / total);
        }
    }
    // By index: activating an object runs scripts, which may sample another clip.
    for (std::size_t i = 0; i < channels.size(); ++i) channels[i].Write();
}

const std::vector<ClipMixer::Binding>& ClipMixer::BindingsOf(const AnimationClip& clip,
                                                             Transform& root) {
    // Bindings are kept by clip alone, so a mixer has to be given the same root each time.
    const auto [entry, isNew] = bindings.try_emplace(&clip);
    if (!isNew) return entry->second;
    for (const ClipTrack& track : clip.tracks) {
        if ((track.kind == Kind::Other) != (group == Group::Properties)) continue;
        Transform* target = track.path.empty() ? &root : root.Find(track.path).get();
        if (!target) continue;
        // `BindProperty` may throw, so every track is bound in a guarded call of its own.
        RunGuarded(&root, [&] { entry->second.push_back({&track, ChannelFor(track, *target)}); });
    }
    return entry->second;
}

// Returns an index, as a pointer into `channels` would not survive the list's growth.
std::size_t ClipMixer::ChannelFor(const ClipTrack& track, Transform& target) {
    for (std::size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].transform == &target && DriveTheSame(*channels[i].firstTrack, track))
            return i;
    }
    Channel channel;
    channel.transform = &target;
    channel.firstTrack = &track;
    if (track.kind == Kind::Other) {
        channel.writeOther = BindProperty(track, *target.gameObject());
    } else {
        // Read before this channel's first write, so it is the value from before the clips took
        // hold.
        channel.rest = Read(target, track.kind);
    }
    // Added last, so a property that fails to bind leaves no unfinished channel behind.
    channels.push_back(std::move(channel));
    return channels.size() - 1;
}

}  // namespace gorath
