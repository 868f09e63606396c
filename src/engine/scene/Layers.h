#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/reflect/Codec.h"

namespace gorath {

/// Layers sort objects for cameras and physics. There are up to 32, known by name; "Default" is 0,
/// and any other gets its number when it is first named.
namespace Layers {

int IndexOf(std::string_view name);
std::string NameOf(int layer);

}  // namespace Layers

/// A set of layers. In content: one name, a list of names, or "all".
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }
    static LayerMask Only(std::string_view name) { return Only(Layers::IndexOf(name)); }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& mask, const Json& json, ReadContext& context);
    static Json Write(LayerMask mask, const WriteContext& context);
};

}  // namespace gorath
