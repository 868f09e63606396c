#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace gorath {

/// Names a state, tag or parameter of an animator, by its text or by the hash of that.
struct AnimatorId {
    constexpr AnimatorId(int hash = 0) : hash(hash) {}
    template <std::convertible_to<std::string_view> Text>
    constexpr AnimatorId(const Text& name) : hash(HashOf(name)) {}

    /// 32-bit FNV-1a.
    static constexpr int HashOf(std::string_view name) {
        std::uint32_t hash = 2166136261;
        for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619;
        return static_cast<int>(hash);
    }

    constexpr bool operator==(const AnimatorId&) const = default;

    int hash;
};

}  // namespace gorath
