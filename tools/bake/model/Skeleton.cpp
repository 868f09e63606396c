/*
 * Turns a written map of bones into a flat list. Offsets are added up into model-space positions
 * as the bones are read, and the halves of a mirrored pair are tied together through `twin` once
 * both are in. A parent has to come before its children, as only bones already added are searched.
 */
#include "bake/model/Skeleton.h"

namespace gorath::bake {
namespace {

/// A bone's vertices name it in one byte.
constexpr std::size_t maxBones = 255;

}  // namespace

Skeleton::Skeleton(const Value& written) {
    for (const auto& [name, bone] : written.Members()) {
        if (!name.ends_with('*')) {
            Add(name, bone, false);
            continue;
        }
        const std::string stem = name.substr(0, name.size() - 1);
        Add(stem + 'R', bone, false);
        Add(stem + 'L', bone, true);
        // Each half enters as its own twin: with R at 4 and L at 5, the swap leaves 5 and 4.
        std::swap(bones.back().twin, bones[bones.size() - 2].twin);
    }
    if (bones.size() > maxBones) written.Fail("too many bones");
}

void Skeleton::Add(const std::string& name, const Value& written, bool isMirrored) {
    written.node().AllowOnly("on at template");
    Bone bone{.name = name,
              .position = written["at"].Vector(vec3(0)),
              .twin = static_cast<int>(bones.size())};
    bone.extras = written["template"].node();
    if (isMirrored) bone.position.x *= -1;
    if (const Value parent = written["on"]; parent.IsSet()) {
        bone.parent = IndexOf(parent.Text(), parent);
        // The left half of `Hand*` on ArmR hangs from ArmL. A parent without a pair is its own
        // twin and carries both.
        if (isMirrored) bone.parent = bones[bone.parent].twin;
        bone.position += bones[bone.parent].position;
    }
    bones.push_back(bone);
}

int Skeleton::IndexOf(const std::string& name, const Value& asker) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    if (found == bones.end()) asker.Fail("no bone \"" + name + '"');
    return static_cast<int>(found - bones.begin());
}

vec3 Skeleton::OffsetOf(int bone) const {
    const int parent = bones[bone].parent;
    return bones[bone].position - (parent < 0 ? vec3(0) : bones[parent].position);
}

std::string Skeleton::PathOf(int bone) const {
    const int parent = bones[bone].parent;
    return (parent < 0 ? "" : PathOf(parent) + '/') + bones[bone].name;
}

}  // namespace gorath::bake
