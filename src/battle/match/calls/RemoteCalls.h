#pragma once

#include <array>
#include <string>
#include <tuple>

#include "battle/match/calls/SenderRules.h"
#include "engine/room/RemoteCall.h"

/// Everything that one peer of a match tells the other: each call's name, wire types and sender
/// rule. Both peers must share this table. The calls are listed once, in RemoteCalls.inc.
namespace gorath::calls {

#define REMOTE_CALL(name, sender, target, ...)                                     \
    inline constexpr RemoteCall<__VA_ARGS__> name{"Remote" #name, senders::sender, \
                                                  CallTargets::target};
#include "battle/match/calls/RemoteCalls.inc"
#undef REMOTE_CALL

/// Every call with its own type, in the table's order, for code that needs its wire types.
inline constexpr std::tuple everyCall{
#define REMOTE_CALL(name, ...) &name,
#include "battle/match/calls/RemoteCalls.inc"
#undef REMOTE_CALL
};

/// The whole table, for tools that walk it.
inline constexpr auto all = std::apply(
    [](const auto*... call) { return std::to_array<const CallSignature*>({call...}); }, everyCall);

}  // namespace gorath::calls
