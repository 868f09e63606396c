/*
 * Builds one JSON document out of several YAML parts. The parts are read in the order of the index
 * and folded one by one into a growing map, so that order also decides the order of members and
 * list items. Reading through the job makes each part an input of the bake.
 */
#include "bake/JoinParts.h"

#include <algorithm>
#include <string>

#include "bake/Job.h"

namespace gorath::bake {
namespace {

void Merge(Node& map, const std::string& key, const Node& value) {
    const auto member = std::ranges::find(map.members, key, &Node::Member::first);
    if (member == map.members.end()) {
        map.Set(key, value);
        return;
    }
    Node& earlier = member->second;
    if (earlier.IsList() && value.IsList()) {
        earlier.items.insert(earlier.items.end(), value.items.begin(), value.items.end());
    } else if (earlier.IsMap() && value.IsMap()) {
        for (const auto& [innerKey, inner] : value.members) Merge(earlier, innerKey, inner);
    } else {
        // Reached by two scalars, two nulls or two different kinds; the message gives both places.
        value.Fail("already given at " + earlier.origin);
    }
}

}  // namespace

void JoinParts(Job& job) {
    // "core/a.yaml" gives "core/parts/". Without a slash, rfind returns npos, adding 1 wraps it to
    // 0, and "parts/" remains.
    const std::string folder = job.source().substr(0, job.source().rfind('/') + 1) + "parts/";
    const Node index = job.ReadYaml(job.source());
    Node document = Node::Map();
    for (const Node& name : index.At("parts").AsList()) {
        const Node part = job.ReadYaml(folder + name.AsText() + ".yaml");
        for (const auto& [key, value] : part.AsMap()) {
            if (!key.starts_with('_')) Merge(document, key, value);
        }
    }
    job.Write(job.stem() + ".json", document.ToJson());
}

}  // namespace gorath::bake
