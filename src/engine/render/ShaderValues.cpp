/*
 * Parses shader values from JSON and keeps them in a list sorted by property id. Set is what
 * upholds that order, and both comparison and Hash depend on it.
 */
#include "engine/render/ShaderValues.h"

#include <bit>
#include <cstdint>

#include "base/math/Color.h"
#include "base/reflect/Codec.h"

namespace gorath {

Vector4 ShaderValues::Parse(const Json& json) {
    if (json.isNumber()) return {float(json.AsNumber())};
    if (json.isText()) {
        const auto color = FromJson<Color>(json);
        return {color.r, color.g, color.b, color.a};
    }
    const Json::Array& numbers = json.AsArray();
    if (numbers.size() > 4) throw JsonError("at most four numbers fit a shader property");
    // Numbers left out stay 0, so a list of 3 and 4 reads as 3, 4, 0, 0.
    Vector4 value{0, 0, 0, numbers.size() == 3 ? 1.0f : 0.0f};  // Three make an opaque colour.
    for (int i = 0; i < int(numbers.size()); ++i) value[i] = float(numbers[i].AsNumber());
    return value;
}

const Vector4* ShaderValues::Find(ShaderProperty property) const {
    for (const auto& [key, value] : entries) {
        if (key.id == property.id) return &value;
    }
    return nullptr;
}

void ShaderValues::Set(ShaderProperty property, Vector4 value) {
    // Stops at the first id that is not smaller, which is either the property itself or the place
    // to insert it.
    auto entry = entries.begin();
    while (entry != entries.end() && entry->first.id < property.id) ++entry;
    if (entry != entries.end() && entry->first.id == property.id) {
        entry->second = value;
    } else {
        entries.emplace(entry, property, value);
    }
}

std::size_t ShaderValues::Hash() const {
    std::size_t hash = 0;
    for (const auto& [key, value] : entries) {
        hash = hash * 131 + std::size_t(key.id);
        // Hashes the bits of each float, as a conversion to a whole number would make 0.25 and 0.5
        // both 0.
        for (int i = 0; i < 4; ++i) hash = hash * 131 + std::bit_cast<std::uint32_t>(value[i]);
    }
    return hash;
}

}  // namespace gorath
