/*
 * Keeps the table of layer names, in which a name's position is its number, and converts masks to
 * and from JSON through it.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace gorath {
namespace {

constexpr int layerLimit = 32;

/// Outlives the world, so that a mask may be kept in a constant.
std::vector<std::string>& names() {
    static std::vector<std::string> known{"Default"};
    return known;
}

}  // namespace

int Layers::IndexOf(std::string_view name) {
    // For an unknown name the search ends at the table's size: with 5 names known, the new one
    // gets 5, and with 32 it throws.
    const auto index = static_cast<int>(std::ranges::find(names(), name) - names().begin());
    if (index == layerLimit) throw std::length_error("No layer is left for " + std::string(name));
    if (index == std::ssize(names())) names().emplace_back(name);
    return index;
}

std::string Layers::NameOf(int layer) {
    return layer >= 0 && layer < std::ssize(names()) ? names()[layer] : std::string();
}

void Codec<LayerMask>::Read(LayerMask& mask, const Json& json, ReadContext&) {
    mask = {};
    for (const Json& name : json.isArray() ? json.AsArray() : Json::Array{json}) {
        // Naming a layer here registers it if it is new.
        mask = mask | (name.AsText() == "all" ? LayerMask::All() : LayerMask::Only(name.AsText()));
    }
}

Json Codec<LayerMask>::Write(LayerMask mask, const WriteContext&) {
    // Tested first, since the loop below would list only the names known so far.
    if (mask == LayerMask::All()) return "all";
    Json::Array list;
    for (int layer = 0; layer < std::ssize(names()); ++layer) {
        if (mask.Contains(layer)) list.emplace_back(names()[layer]);
    }
    return list;
}

}  // namespace gorath
