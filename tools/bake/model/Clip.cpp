/*
 * Builds an animation clip from its description and samples it into tracks for the engine. The
 * constructor works out the chain of moves that the clip is like and applies them from general to
 * specific, gathering a base pose, keys and waves. Sample adds these up for one moment, and Encode
 * calls it at even steps and writes a track for each bone property that departs from the stance.
 * Times within a clip are fractions of its length; only event times are turned into seconds.
 */
#include "bake/model/Clip.h"

#include <cmath>
#include <map>
#include <sstream>

namespace gorath::bake {
namespace {

constexpr float samplesPerSecond = 30;
constexpr std::size_t maxLayers = 16;

using Curves = std::map<std::string, float (*)(float)>;

// Each runs from 0 at 0 to 1 at 1. "back" overshoots on the way: at 0.7 it gives about 1.11.
const Curves eases = {
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"back", [](float t) { return 1 + (t - 1) * (t - 1) * (3.2f * (t - 1) + 2.2f); }},
};

/// Each takes the number of cycles gone by.
const Curves waveShapes = {
    {"sine", [](float turns) { return std::sin(2 * pi * turns); }},
    {"hop", [](float turns) { return std::abs(std::sin(pi * turns)); }},
    {"step", [](float turns) { return std::max(std::sin(2 * pi * turns), 0.0f); }},
    {"blink", [](float turns) { return std::pow(std::abs(std::sin(pi * turns)), 120.0f); }},
    {"spin", [](float turns) { return turns; }},
};

auto CurveNamed(const Curves& curves, const std::string& name, const Value& asker) {
    const auto found = curves.find(name);
    if (found != curves.end()) return found->second;
    std::string known;
    for (const auto& curve : curves) known += ' ' + curve.first;
    asker.Fail("no curve \"" + name + "\"; expected one of:" + known);
}

/// The clip as written, preceded by the moves that it is `like`, the most general first.
std::vector<const Node*> Layers(const Node& written, const Node& moves) {
    std::vector<const Node*> layers;
    // A text layer stands for the move of that name. If a clip is like "run" and "run" is like
    // "walk", the result is walk, run, clip. An absent "like" reads as null and ends the loop.
    for (const Node* layer = &written; !layer->IsNull(); layer = &(*layer)["like"]) {
        if (layer->IsText() && !moves.Find(layer->text)) layer->Fail("no such move");
        if (layer->IsText()) layer = &moves[layer->text];
        layer->AllowOnly("like let length from wrap pose keys waves events");
        layers.insert(layers.begin(), layer);
        // A circle of moves would never reach a null, so the count stops it.
        if (layers.size() > maxLayers) written.Fail("a move is like itself");
    }
    return layers;
}

float Rounded(float value) {
    return std::round(value * 1e4f) / 1e4f;
}

// Samples one property over all frames into a flat list of numbers: 31 frames of a vec3 give 93.
// `frames` must not be empty.
template <class Vector>
void AddTrack(Node& tracks, const std::string& path, const char* property,
              const std::vector<Pose>& frames, const Pose& stance, const auto& valueOf) {
    std::vector<Vector> values;
    for (const Pose& frame : frames) values.push_back(valueOf(frame));
    const auto staysAt = [&](Vector held) {
        return std::ranges::all_of(
            values, [&](Vector value) { return glm::distance(value, held) < 1e-4f; });
    };
    // This test comes before the next, because a bone that holds still away from the stance still
    // needs its track, though one sample is enough for it.
    if (staysAt(valueOf(stance))) return;
    if (staysAt(values.front())) values.resize(1);

    Node samples = Node::List();
    for (const Vector value : values) {
        for (int axis = 0; axis < Vector::length(); ++axis)
            samples.items.emplace_back(Rounded(value[axis]));
    }
    tracks.items.push_back(
        Node::Map({{"path", path}, {"property", property}, {"samples", samples}}));
}

}  // namespace

Clip::Clip(const std::string& name, const Node& model, const Scope& modelScope,
           const Skeleton& skeleton)
    : skeleton(skeleton), name(name), base(skeleton) {
    const std::vector<const Node*> layers = Layers(model["clips"][name], model["moves"]);
    Scope scope(&modelScope);
    // All layers share one scope, filled before any value is read with it, so a general move also
    // sees the names that the clip binds.
    for (const Node* layer : layers) scope.BindAll((*layer)["let"]);
    const Value shared(model, scope);

    base.Add(shared["stance"], shared["poses"]);
    ReadWaves(shared["waves"]);
    // Wrap and keys of a later layer replace the earlier ones, while poses and waves add up.
    for (const Node* node : layers) {
        const Value layer(*node, scope);
        length = layer["length"].Number(length);
        if (length <= 0 || length > 120)
            layer["length"].Fail("must be above 0 and at most 120 seconds");
        from = layer["from"].Number(from);
        // Staying below 1 lets Sample wrap round with a single subtraction.
        if (from < 0 || from >= 1) layer["from"].Fail("must be at least 0 and below 1");
        if (layer["wrap"].IsSet()) wrap = layer["wrap"].Text();
        if (layer["keys"].IsSet()) ReadKeys(layer["keys"], shared["poses"]);
        base.Add(layer["pose"], shared["poses"]);
        ReadWaves(layer["waves"]);
    }
    // Events wait for the loop to end because their times are scaled by the final length: 0.5 in a
    // 4 second clip is 2 seconds.
    for (const Node* node : layers) ReadEvents(Value(*node, scope)["events"]);
}

void Clip::ReadKeys(const Value& written, const Value& poses) {
    keys.clear();
    for (const auto& [label, pose] : written.Members()) {
        float time = -1;
        std::string ease = "smooth";
        std::istringstream words(label);
        // Times must rise strictly, since Sample divides by the gap between neighbouring keys.
        if (!(words >> time) || time < 0 || time > 1 ||
            (!keys.empty() && time <= keys.back().time)) {
            pose.Fail("key times must rise from 0 to 1");
        }
        // "0.5 back" names an ease; for a bare "0.5" the read fails and leaves "smooth". The ease
        // shapes the way to this key, not away from it.
        words >> ease;
        keys.push_back({time, CurveNamed(eases, ease, pose), Pose(skeleton)});
        keys.back().pose.Add(pose, poses);
    }
}

void Clip::ReadWaves(const Value& written) {
    for (const auto& [channel, several] : written.Members()) {
        for (const Value& wave : several.Items()) ReadWave(channel, wave);
    }
}

void Clip::ReadWave(const std::string& channel, const Value& written) {
    written.node().AllowOnly("by cycles phase shape alternate");
    const Value shape = written["shape"];
    Wave right{Pose(skeleton), CurveNamed(waveShapes, shape.IsSet() ? shape.Text() : "sine", shape),
               written["cycles"].Number(1), written["phase"].Number(0)};
    // Copied while the amount is still blank, so that AddChannel can fill the two sides
    // separately.
    Wave left = right;
    // Half a cycle puts the left side opposite: where a sine gives the right 1, it gives the left
    // -1.
    if (written["alternate"].Flag()) left.phase += 0.5f;
    right.amount.AddChannel(channel, written.At("by"), left.amount);
    waves.insert(waves.end(), {right, left});
}

void Clip::ReadEvents(const Value& written) {
    for (const auto& [call, times] : written.Members()) {
        for (const float time : times.Numbers()) {
            events.items.push_back(Node::Map({{"time", Rounded(time * length)}, {"call", call}}));
        }
    }
}

Pose Clip::Sample(float time) const {
    Pose pose = base;
    for (const Wave& wave : waves)
        pose.Add(wave.amount, wave.shape(time * wave.cycles + wave.phase));
    if (keys.empty()) return pose;

    // Only the keys are shifted; the waves above use the time as given. With `from` at 0.75, time
    // 0.5 becomes 1.25 and wraps to 0.25. Exactly 1 is kept, so the end key is still reached.
    time += from;
    if (time > 1) time -= 1;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key, or from the last one on, the nearest key's pose holds.
    if (next == keys.begin() || next == keys.end()) {
        pose.Add(next == keys.begin() ? keys.front().pose : keys.back().pose);
        return pose;
    }
    const Key& last = *std::prev(next);
    // With keys at 0 and 0.5, time 0.2 is 0.4 of the way, which "smooth" turns into weights of
    // 0.648 and 0.352. An overshooting ease makes the first weight negative.
    const float progress = next->ease((time - last.time) / (next->time - last.time));
    pose.Add(last.pose, 1 - progress);
    pose.Add(next->pose, progress);
    return pose;
}

Node Clip::Encode(const Pose& stance) const {
    // A length above 0 gives at least one interval, so the division below is sound. Half a second
    // gives 15 intervals and 16 frames, both ends included.
    const float intervals = std::ceil(length * samplesPerSecond);
    std::vector<Pose> frames;
    for (float frame = 0; frame <= intervals; ++frame) frames.push_back(Sample(frame / intervals));

    Node tracks = Node::List();
    for (int bone = 0; bone < std::ssize(skeleton.bones); ++bone) {
        const std::string path = skeleton.PathOf(bone);
        AddTrack<vec3>(tracks, path, "position", frames, stance, [&](const Pose& pose) {
            return skeleton.OffsetOf(bone) + pose.bones[bone].move;
        });
        AddTrack<vec4>(tracks, path, "quaternion", frames, stance, [&](const Pose& pose) {
            const quat turn = Euler(pose.bones[bone].turn);
            return vec4(turn.x, turn.y, turn.z, turn.w);
        });
        // Growth is stored as a difference from full size, so 0 means a scale of 1.
        AddTrack<vec3>(tracks, path, "scale", frames, stance,
                       [&](const Pose& pose) { return 1.0f + pose.bones[bone].grow; });
    }
    Node clip =
        Node::Map({{"name", name}, {"length", length}, {"tracks", tracks}, {"events", events}});
    if (!wrap.empty()) clip.Set("wrap", wrap);
    return clip;
}

}  // namespace gorath::bake
