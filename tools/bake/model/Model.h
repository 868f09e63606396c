#pragma once

#include <string>
#include <vector>

#include "bake/model/Clip.h"
#include "bake/model/Mesh.h"

namespace gorath::bake {

class Job;

/// A model's description, joined with the files that it uses. See docs/modelling.md.
class Model {
public:
    /// Reads the job's source.
    explicit Model(Job& job);

    /// The finished triangles at rest. Portraits ask for more `detail` than the game's 1.
    Triangles Build(float detail) const;

    std::vector<std::string> ClipNames() const;
    Clip MakeClip(const std::string& name) const;
    /// The pose that every clip is added to.
    Pose Stance() const;

    const Skeleton& skeleton() const { return bones; }
    Value operator[](std::string_view key) const { return Value(source[key], scope); }

private:
    Node source;
    Scope scope;
    Skeleton bones;
};

}  // namespace gorath::bake
