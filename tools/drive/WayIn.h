#pragma once

#include <string_view>

namespace gorath::drive {

class Script;

/// The age that a grown-up gives at the age gate.
inline constexpr std::string_view grownUp = "18 years";

/// Gives that age at the age gate, a tap at a time: opens the list, turns it until the age is in
/// view, taps it, and confirms. False when the age gate is not asking.
bool AnswerAgeGate(Script& script, std::string_view age);

}  // namespace gorath::drive
