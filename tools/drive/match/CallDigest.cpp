/*
 * Folds every call that the room client sends into one 64-bit number, the name first and then the
 * arguments in order. The constructor connects to the client's signal, so calls sent before it do
 * not count.
 */
#include <fmt/format.h>
#include <array>
#include <bit>
#include <type_traits>

#include "base/codec/Guid.h"
#include "drive/match/CallDigest.h"

namespace gorath::drive {
namespace {

/// FNV-1a over the bytes of a number, or the elements of a list.
template <class T>
void Mix(std::uint64_t& hash, const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        for (const Byte part : std::bit_cast<std::array<Byte, sizeof(T)>>(value)) {
            hash = (hash ^ part) * 1099511628211u;
        }
    } else if constexpr (requires { value.index(); }) {
        std::visit([&](const auto& held) { Mix(hash, held); }, value);
    } else {
        // The length goes in first to mark where each list ends; otherwise "ab", "c" and "a", "bc"
        // would give the same hash.
        Mix(hash, value.size());
        for (const auto& element : value) Mix(hash, element);
    }
}

/// Match ids are unique rather than seeded.
bool IsMatchID(const RoomValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text && Guid::TryParse(*text);
}

}  // namespace

CallDigest::CallDigest() {
    RoomClient::instance().OnCallSent.Connect(this, &CallDigest::Add);
}

void CallDigest::Add(const RoomCall& call) {
    Mix(hash, call.name);
    for (const RoomValue& argument : call.arguments) {
        // Any text that parses as a GUID is left out, or two runs of the same match would differ.
        if (!IsMatchID(argument)) Mix(hash, argument);
    }
}

std::string CallDigest::ToString() const {
    return fmt::format("{:016x}", hash);
}

}  // namespace gorath::drive
