#pragma once

#include <string>
#include <vector>

#include "bake/model/Value.h"

namespace gorath::bake {

/// At rest no bone is turned or scaled, so every bone's axes are the model's.
struct Bone {
    std::string name;
    int parent = -1;
    vec3 position{};  ///< In model space.
    int twin = -1;    ///< The bone on the other side, or itself.
    Node extras;      ///< Written into its object in the template.
};

/// A model's bones, parents first.
class Skeleton {
public:
    /// Reads `Name: {on: Parent, at: offset}`. `Name*` is the pair NameR, as written, and NameL.
    explicit Skeleton(const Value& written);

    /// Fails at `asker` when there is no such bone.
    int IndexOf(const std::string& name, const Value& asker) const;
    vec3 OffsetOf(int bone) const;
    /// "Root/Body/Head"
    std::string PathOf(int bone) const;

    std::vector<Bone> bones;

private:
    void Add(const std::string& name, const Value& written, bool isMirrored);
};

}  // namespace gorath::bake
