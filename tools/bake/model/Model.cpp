/*
 * Joins a model's description from its files into one node, then hands parts of it to the code
 * that makes triangles, clips and poses. Absorb walks the used files depth first, so what a file
 * uses is in place before its own sections are laid over it. The names and bones are read once in
 * the constructor and serve all later calls.
 */
#include "bake/model/Model.h"

#include <set>

#include "bake/Job.h"
#include "bake/model/Sculptor.h"

namespace gorath::bake {
namespace {

/// Later files add to the lists and maps of earlier ones, and replace what has the same name.
void Absorb(Node& whole, Job& job, const std::string& path, std::set<std::string>& seen) {
    // Marked before its own `use` list is followed, so files that use each other come to an end,
    // and a file reached twice doesn't add its lists twice.
    if (!seen.insert(path).second) return;
    const Node file = job.ReadYaml(path);
    file.AllowOnly(
        "use let bones pieces shapes stance poses waves moves clips portraits occlusion template");
    // The model's own names aren't bound until all files are joined, so `use` can't refer to them.
    const Scope noNames;
    for (const Value& name : Value(file["use"], noNames).Items()) {
        const std::string used = "models/" + name.Text() + ".yaml";
        if (!job.Exists(used)) name.Fail("no file " + used);
        Absorb(whole, job, used, seen);
    }
    for (const auto& [key, section] : file.AsMap()) {
        Node joined = whole[key];
        // Text, or a section that changes its kind, can't be joined and replaces the earlier one.
        if (joined.kind != section.kind || section.IsText()) joined = Node();
        if (joined.IsNull()) {
            joined = section;
        } else {
            joined.items.insert(joined.items.end(), section.items.begin(), section.items.end());
            // Joining goes one level deep: lists [a, b] and [c] become [a, b, c], but a map's
            // member with a known name is replaced whole.
            for (const auto& [name, member] : section.members) joined.Set(name, member);
        }
        whole.Set(key, std::move(joined));
    }
}

Node ReadSource(Job& job) {
    Node whole = Node::Map();
    whole.origin = job.source();
    std::set<std::string> seen;
    Absorb(whole, job, job.source(), seen);
    return whole;
}

/// The bones may use the model's names, so those come first.
Value BindAndReadBones(const Node& source, Scope& scope) {
    scope.BindAll(source["let"]);
    return Value(source["bones"], scope);
}

}  // namespace

// The members are set up in the order of their declaration. `bones` must stay last, because
// reading it needs the joined source and fills the scope.
Model::Model(Job& job) : source(ReadSource(job)), bones(BindAndReadBones(source, scope)) {}

Triangles Model::Build(float detail) const {
    Sculptor sculptor(bones, source["pieces"], detail);
    Triangles triangles = VisibleTriangles(sculptor.Sculpt(source.At("shapes"), scope));
    // Checked before the occlusion is baked, so an empty model ends with an error at its shapes.
    if (triangles.empty()) source.At("shapes").Fail("there is nothing to see");
    const Value occlusion = (*this)["occlusion"];
    occlusion.node().AllowOnly("reach strength");
    BakeOcclusion(triangles, occlusion["reach"].Number(0.35f), occlusion["strength"].Number(0.8f));
    return triangles;
}

std::vector<std::string> Model::ClipNames() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : source["clips"].AsMap()) {
        // A file can drop a clip of one that it uses by giving its name a null.
        if (!clip.IsNull()) names.push_back(name);
    }
    return names;
}

Clip Model::MakeClip(const std::string& name) const {
    if (!source["clips"].Find(name)) source.Fail("no clip \"" + name + '"');
    return Clip(name, source, scope, bones);
}

Pose Model::Stance() const {
    // The pose starts with all bones at rest, and `stance` may list poses by name from `poses`.
    Pose stance(bones);
    stance.Add((*this)["stance"], (*this)["poses"]);
    return stance;
}

}  // namespace gorath::bake
