/*
 * Bakes one model into its output files. The triangles are built once, and the mesh, the template
 * and the coarse portraits all come from them. The template holds what was worked out from the
 * model, with the description's own `template` merged over it last.
 */
#include "bake/model/ModelJob.h"

#include "bake/Files.h"
#include "bake/Job.h"
#include "bake/model/Model.h"
#include "bake/model/Portraits.h"

namespace gorath::bake {
namespace {

Node ToNode(vec3 vector) {
    return Node::List({vector.x, vector.y, vector.z});
}

/// Maps merge, null removes, and anything else replaces.
void MergeOver(Node& target, const Node& extra) {
    for (const auto& [key, value] : extra.AsMap()) {
        Node merged = value;
        // `merged` first becomes a copy of the target's map, and the extra one is then merged into
        // that. Over {a: 1, b: 2}, {b: null, c: 3} gives {a: 1, c: 3}.
        if (value.IsMap() && target[key].IsMap()) MergeOver(merged = target[key], value);
        target.Set(key, std::move(merged));
    }
    // Done after the loop, since a null has to be set before it can remove the member it replaces.
    std::erase_if(target.members,
                  [](const Node::Member& member) { return member.second.IsNull(); });
}

/// The objects for the bones on `parent`, standing in the stance.
Node BoneObjects(const Skeleton& skeleton, const Pose& stance, int parent) {
    Node objects = Node::Map();
    // Each call looks through all the bones for the children of one parent, and calls itself for
    // theirs. The roots have the parent -1.
    for (int index = 0; index < std::ssize(skeleton.bones); ++index) {
        const Bone& bone = skeleton.bones[index];
        if (bone.parent != parent) continue;
        const BonePose& pose = stance.bones[index];
        // A pose holds changes from rest, so its move is added to the bone's offset and its growth
        // to a scale of 1.
        Node object = Node::Map({
            {"position", ToNode(skeleton.OffsetOf(index) + pose.move)},
            {"rotation", ToNode(pose.turn)},
            {"scale", ToNode(1.0f + pose.grow)},
            {"children", BoneObjects(skeleton, stance, index)},
        });
        // Merged after the pose is written, so a bone's extras can also replace its position,
        // rotation or scale.
        MergeOver(object, bone.extras);
        objects.Set(bone.name, std::move(object));
    }
    return objects;
}

Node MakeTemplate(const Model& model, const Triangles& triangles, const std::string& path) {
    Node root = Node::Map();
    Node bones = Node::List(), clips = Node::List();
    // EncodeMesh numbers its bone slots from the same call, so these paths must keep its order, or
    // vertices would follow the wrong bones.
    for (const int bone : BonesInUse(triangles, model.skeleton()))
        bones.items.emplace_back(model.skeleton().PathOf(bone));
    for (const std::string& name : model.ClipNames()) clips.items.emplace_back(path + '/' + name);

    if (bones.items.empty()) {
        root.Set("MeshRenderer", Node::Map({{"mesh", path}}));
    } else {
        root.Set("SkinnedMeshRenderer", Node::Map({{"mesh", path}, {"bones", bones}}));
        // All bones get an object, not just those in use, as a used bone may hang on one that
        // moves no vertex itself.
        root.Set("children", BoneObjects(model.skeleton(), model.Stance(), -1));
    }
    if (!clips.items.empty())
        root.Set("ClipPlayer", Node::Map({{"clips", clips}, {"cullWhenUnseen", true}}));
    // Being last, it can change what is set above, or remove it with a null.
    MergeOver(root, model["template"].node());
    return root;
}

}  // namespace

void BakeModel(Job& job) {
    if (std::filesystem::path(job.source()).filename().string().starts_with('_')) return;
    const Model model(job);
    const std::string path = job.stem();
    const Triangles triangles = model.Build(1);
    job.Write(path + ".mesh", EncodeMesh(triangles, model.skeleton()));
    job.Write(path + ".json", MakeTemplate(model, triangles, path).ToJson());
    for (const std::string& name : model.ClipNames()) {
        job.Write(ResourcePath(path + '/' + name) + ".json",
                  model.MakeClip(name).Encode(model.Stance()).ToJson());
    }
    // The first folder is swapped: "models/fox" becomes "portraits/fox". The stem must contain a
    // slash, or substr throws.
    std::vector<SpriteSource> portraits =
        DrawPortraits(model, triangles, "portraits" + path.substr(path.find('/')));
    if (!portraits.empty()) WriteAtlas(job, std::move(portraits));
}

}  // namespace gorath::bake
