#pragma once

#include <vector>

#include "bake/model/Skeleton.h"

namespace gorath::bake {

/// How far a bone is from rest. All three are zero at rest, so that poses can be added and scaled.
struct BonePose {
    vec3 turn{};  ///< Euler degrees.
    vec3 move{};
    vec3 grow{};  ///< The scale less one.
};

/// A `BonePose` for each bone of a skeleton.
class Pose {
public:
    explicit Pose(const Skeleton& skeleton);

    /// Adds a written pose: a map of channels, the name of one of `library`, or a list of these.
    void Add(const Value& written, const Value& library);
    /// Adds one channel, such as `Head`, `Body.move` or `Arm*`. Of a pair, `left` gets the mirror
    /// image for the left bone.
    void AddChannel(const std::string& channel, const Value& amount, Pose& left);
    void Add(const Pose& other, float weight = 1);

    /// For each bone, what takes a vertex from rest to this pose.
    std::vector<mat4> SkinMatrices() const;

    std::vector<BonePose> bones;

private:
    const Skeleton* skeleton;
};

}  // namespace gorath::bake
