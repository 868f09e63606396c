/*
 * Reads animation tracks from JSON and evaluates them at a given time. Reading goes through
 * TrackSource, sorts the property into a kind, and fills the values from either timed keys or
 * evenly spaced samples. From then on, an empty list of keys is what marks a sampled track.
 * Malformed content is refused with a JsonError, so evaluation can rely on ordered keys and at
 * least one value.
 */
#include "engine/animation/ClipTrack.h"

#include <algorithm>

#include "base/math/Color.h"
#include "base/math/Quaternion.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "base/text/Str.h"

namespace gorath {
namespace {

using Kind = ClipTrack::Kind;

/// A track as content writes it.
struct TrackSource {
    static void Describe(Fields<TrackSource>& fields) {
        fields.Add("path", &TrackSource::path);
        fields.Add("property", &TrackSource::property);
        fields.Add("ease", &TrackSource::ease);
        fields.Add("keys", &TrackSource::keys);
        fields.Add("samples", &TrackSource::samples);
    }

    std::string path;
    std::string property;
    Ease ease = Ease::Linear;
    std::vector<Json> keys;
    std::vector<float> samples;
};

Kind KindOf(const std::string& property) {
    if (property == "position") return Kind::Position;
    if (property == "rotation" || property == "quaternion") return Kind::Rotation;
    if (property == "scale") return Kind::Scale;
    if (property == "active" || Str::Contains(property, ".")) return Kind::Other;
    throw JsonError(Format("a clip cannot drive \"{0}\"", property));
}

Vector4 ReadValue(const Json& json) {
    if (json.isBool()) return json.AsBool() ? Vector4::one : Vector4::zero;
    if (json.isText()) {
        const auto [r, g, b, a] = FromJson<Color>(json);
        return {r, g, b, a};
    }
    const std::size_t count = json.isArray() ? json.AsArray().size() : 4;
    if (count == 2) return Vector4::From(Vector3::From(FromJson<Vector2>(json)));
    // Three numbers get a fourth of 1; anything but an array goes to the Vector4 codec as it is.
    return count == 3 ? Vector4::From(FromJson<Vector3>(json), 1) : FromJson<Vector4>(json);
}

void ReadKeys(ClipTrack& track, const TrackSource& source) {
    for (const Json& key : source.keys) {
        const Json::Array& row = key.AsArray();
        if (row.size() < 2 || row.size() > 3)
            throw JsonError("a key is [time, value] or [time, value, ease]");
        // A bool takes Step even where the row or the track names another ease.
        const Ease ease = row[1].isBool()   ? Ease::Step
                          : row.size() == 3 ? FromJson<Ease>(row[2])
                                            : source.ease;
        track.keys.push_back({FromJson<float>(row[0]), ease});
        track.values.push_back(ReadValue(row[1]));
    }
    // The binary search in BetweenKeys needs this order. Equal times pass, and make the value
    // jump.
    if (!std::ranges::is_sorted(track.keys, {}, &ClipTrack::Key::time))
        throw JsonError("the keys are not in order of time");
}

void ReadSamples(ClipTrack& track, const std::vector<float>& numbers, std::size_t width) {
    if (track.kind == Kind::Other) throw JsonError("only a transform can have samples");
    if (numbers.size() % width != 0)
        throw JsonError(Format("expected {0} numbers to a sample", width));
    for (std::size_t i = 0; i < numbers.size(); i += width) {
        track.values.push_back(
            {numbers[i], numbers[i + 1], numbers[i + 2], width == 4 ? numbers[i + 3] : 0});
    }
}

Vector4 BetweenSamples(const std::vector<Vector4>& values, float share) {
    // With 5 values and a share of 0.6 the position is 2.4, so values 2 and 3 are blended, 0.4 of
    // the way. A share of 1, or a single value, has no right neighbour and gives the last value.
    const float position = share * static_cast<float>(values.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    if (index + 1 >= values.size()) return values.back();
    return Vector4::LerpUnclamped(values[index], values[index + 1],
                                  position - static_cast<float>(index));
}

Vector4 BetweenKeys(const ClipTrack& track, float time) {
    // Finds the first key later than the time, so the key before it is at or before the time and
    // the two never coincide, which would leave InverseLerp no span. Of two keys at 1 second, time
    // 1 gives the second one's value.
    const auto next = std::ranges::upper_bound(track.keys, time, {}, &ClipTrack::Key::time);
    if (next == track.keys.begin()) return track.values.front();
    if (next == track.keys.end()) return track.values.back();
    const auto to = track.values.begin() + (next - track.keys.begin());
    return Vector4::LerpUnclamped(
        to[-1], *to, Eased(next->ease, Math::InverseLerp(next[-1].time, next->time, time)));
}

}  // namespace

Vector4 ClipTrack::Evaluate(float time, float length) const {
    // Only samples need the length, as keys carry their own times. A time of 0 skips the division,
    // so a clip of length 0 does not give 0 / 0.
    const Vector4 value = keys.empty()
                              ? BetweenSamples(values, time > 0 ? std::min(time / length, 1.0f) : 0)
                              : BetweenKeys(*this, time);
    if (!isEuler) return value;
    // Angles are blended before they are converted, so a key can lie a full turn from the last one
    // and the turn is carried out.
    const auto [x, y, z, w] = Quaternion::Euler(value.xyz());
    return {x, y, z, w};
}

void Codec<ClipTrack>::Read(ClipTrack& track, const Json& json, ReadContext& context) {
    const auto source = FromJson<TrackSource>(json, context);
    if (source.keys.empty() == source.samples.empty())
        throw JsonError("a track has either keys or samples");
    track = {
        source.path, source.property, KindOf(source.property), source.property == "rotation", {},
        {}};

    const bool holdsQuaternions = track.kind == Kind::Rotation && !track.isEuler;
    if (source.keys.empty()) {
        ReadSamples(track, source.samples, holdsQuaternions ? 4 : 3);
    } else {
        ReadKeys(track, source);
    }
    for (std::size_t i = 1; holdsQuaternions && i < track.values.size(); ++i) {
        // A quaternion and its negative are the same rotation, but blending across opposite signs
        // would go the long way round. The predecessor has already been turned, so one pass from
        // the front is enough.
        if (Vector4::Dot(track.values[i - 1], track.values[i]) < 0) track.values[i] *= -1;
    }
}

Json Codec<ClipTrack>::Write(const ClipTrack& track, const WriteContext&) {
    // Clips are only ever read; this is for a person looking at a dump.
    return track.path + ": " + track.property;
}

}  // namespace gorath
