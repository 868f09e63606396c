/*
 * Turns a layer's name into a signed number, its distance from "Default" in a list that the world
 * holds.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/reflect/Codec.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/World.h"

namespace gorath {

namespace {

struct LayerNames {
    std::vector<std::string> names = FromJson<std::vector<std::string>>(
        ContentFiles::ReadJson("shaders/sorting_layers").value());
};

}  // namespace

int SortingLayer::Find(std::string_view name) {
    if (name.empty()) return 0;
    const std::vector<std::string>& names = World::Get<LayerNames>().names;
    const auto found = std::ranges::find(names, name);
    // Layers listed before "Default" come out negative: Back, Default, Front give -1, 0 and 1.
    return found == names.end() ? 0 : int(found - std::ranges::find(names, "Default"));
}

}  // namespace gorath
