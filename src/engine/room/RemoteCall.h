#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/room/protocol/RoomMessages.h"

namespace gorath {

/// Thrown by a handler that refuses a call's values. The room logs the reason and drops the call.
class RejectedCall : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether another peer may send a call. The arguments are known to have the call's types.
using SenderRule = bool (*)(const CallSender& sender, const CallArguments& arguments);

/// A remote call with its argument types erased: all that the room needs to check one.
struct CallSignature {
    std::string_view name;
    SenderRule maySend = nullptr;
    CallTargets targets = CallTargets::All;
    bool (*hasTypes)(const CallArguments& arguments) = nullptr;
};

/// Declares a remote call: its name, the wire types of its arguments and who may send it.
///
///     constexpr RemoteCall<Byte, float> Move{"RemoteMove", OnlyTheMaster};
template <class... Wire>
struct RemoteCall : CallSignature {
    constexpr RemoteCall(std::string_view name, SenderRule maySend,
                         CallTargets targets = CallTargets::All)
        : CallSignature{name, maySend, targets, &HasTypes} {}

    /// Converts each value to its wire type; integers and enumerations are narrowed.
    template <class... Values>
        requires(sizeof...(Values) == sizeof...(Wire))
    static CallArguments Pack(Values&&... values) {
        CallArguments arguments;
        arguments.reserve(sizeof...(Wire));
        (arguments.emplace_back(std::in_place_type<Wire>,
                                static_cast<Wire>(std::forward<Values>(values))),
         ...);
        return arguments;
    }

    /// Calls `function` with the arguments, which must have the call's types.
    template <class Function>
    static void Unpack([[maybe_unused]] const CallArguments& arguments, Function&& function) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            function(std::get<Wire>(arguments[I])...);
        }(std::index_sequence_for<Wire...>{});
    }

private:
    static bool HasTypes(const CallArguments& arguments) {
        [[maybe_unused]] std::size_t index = 0;
        return arguments.size() == sizeof...(Wire) &&
               (std::holds_alternative<Wire>(arguments[index++]) && ...);
    }
};

}  // namespace gorath
