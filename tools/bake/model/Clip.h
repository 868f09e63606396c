#pragma once

#include <string>
#include <vector>

#include "bake/model/Pose.h"

namespace gorath::bake {

/// One of a model's clips: its stance, plus eased key poses, plus waves.
class Clip {
public:
    /// `model` is the whole description, for the moves, poses and waves that clips share.
    Clip(const std::string& name, const Node& model, const Scope& modelScope,
         const Skeleton& skeleton);

    /// `time` runs from 0 to 1.
    Pose Sample(float time) const;

    /// The engine's clip, without the tracks that would only hold a bone as it is in `stance`.
    Node Encode(const Pose& stance) const;

private:
    using Curve = float (*)(float);

    struct Key {
        float time;
        Curve ease;
        Pose pose;
    };

    struct Wave {
        Pose amount;
        Curve shape;
        float cycles;
        float phase;
    };

    void ReadKeys(const Value& written, const Value& poses);
    void ReadWaves(const Value& written);
    void ReadWave(const std::string& channel, const Value& written);
    void ReadEvents(const Value& written);

    const Skeleton& skeleton;
    std::string name;
    float length = 1;
    /// Where among the keys it starts; it goes round through their end and back to there.
    float from = 0;
    std::string wrap;
    Pose base;
    std::vector<Key> keys;
    std::vector<Wave> waves;
    Node events = Node::List();
};

}  // namespace gorath::bake
