/*
 * Adds up written pose channels into one change for each bone, and turns the sums into matrices
 * for skinning. Turns, moves and growth are all kept as differences from rest, so zero means no
 * change and poses can be added and weighted in any mix.
 */
#include "bake/model/Pose.h"

namespace gorath::bake {
namespace {

BonePose ReadChannel(const std::string& property, const Value& amount) {
    if (property.empty()) {
        // Most joints only nod or swing, so a lone number is a turn about x.
        return {.turn = amount.Items().size() == 1 ? vec3(amount.Number(), 0, 0) : amount.Vector()};
    }
    if (property == ".move") return {.move = amount.Vector()};
    if (property == ".lift") return {.move = {0, amount.Number(), 0}};
    // A written scale of 1 is no growth.
    if (property == ".scale") return {.grow = amount.Vector() - 1.0f};
    if (property != ".squash") amount.Fail("expected Bone, or Bone.move, .lift, .scale or .squash");
    // Gives back in width what is lost in height: 0.2 makes the scale (1.11, 0.8, 1.11), which
    // nearly keeps the volume.
    return {.grow = amount.Number() * vec3(0.55f, -1, 0.55f)};
}

BonePose Mirrored(const BonePose& pose) {
    // Reflects across the plane x = 0: sideways moves and turns about y and z change sign, while a
    // nod about x stays.
    return {pose.turn * vec3(1, -1, -1), pose.move * vec3(-1, 1, 1), pose.grow};
}

void Accumulate(BonePose& sum, const BonePose& pose, float weight) {
    sum.turn += pose.turn * weight;
    sum.move += pose.move * weight;
    sum.grow += pose.grow * weight;
}

}  // namespace

// Keeps a pointer to the skeleton, which must outlive the pose.
Pose::Pose(const Skeleton& skeleton) : bones(skeleton.bones.size()), skeleton(&skeleton) {}

void Pose::Add(const Value& written, const Value& library) {
    for (const Value& item : written.Items()) {
        // Text names a pose in the library, and anything else holds the channels itself. Several
        // items add up.
        const Value channels = item.node().IsText() ? library[item.Text()] : item;
        if (!channels.IsSet()) item.Fail("no such pose");
        for (const auto& [channel, amount] : channels.Members()) AddChannel(channel, amount, *this);
    }
}

void Pose::AddChannel(const std::string& channel, const Value& amount, Pose& left) {
    // Without a dot, the whole channel is the name and the property is empty. "Arm*.lift" becomes
    // the bone "ArmR" with ".lift".
    const std::size_t dot = std::min(channel.find('.'), channel.size());
    std::string name = channel.substr(0, dot);
    const bool isPair = name.ends_with('*');
    if (isPair) name.back() = 'R';

    const int bone = skeleton->IndexOf(name, amount);
    const BonePose change = ReadChannel(channel.substr(dot), amount);
    Accumulate(bones[bone], change, 1);
    // The mirrored half goes to the twin bone in `left`, which may be this pose or another one of
    // the same skeleton.
    if (isPair) Accumulate(left.bones[skeleton->bones[bone].twin], Mirrored(change), 1);
}

void Pose::Add(const Pose& other, float weight) {
    // Both poses must have the same bones in the same order.
    for (std::size_t bone = 0; bone < bones.size(); ++bone)
        Accumulate(bones[bone], other.bones[bone], weight);
}

std::vector<mat4> Pose::SkinMatrices() const {
    std::vector<mat4> matrices;
    for (int index = 0; index < std::ssize(bones); ++index) {
        const Bone& bone = skeleton->bones[index];
        const BonePose& pose = bones[index];
        // Moves the joint to the origin, turns and scales there, then puts it back with the pose's
        // move. A bone at rest gives the identity.
        const mat4 own = glm::translate(
            Placement(bone.position + pose.move, pose.turn, 1.0f + pose.grow), -bone.position);
        // The parent's matrix is read from the list being filled, so a skeleton must have parents
        // before their children.
        matrices.push_back(bone.parent < 0 ? own : matrices[bone.parent] * own);
    }
    return matrices;
}

}  // namespace gorath::bake
