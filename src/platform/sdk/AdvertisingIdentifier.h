#pragma once

#include <functional>
#include <string>

#include "base/Action.h"

/// The device's advertising identifier. The desktop has none and refuses every request; a test or a
/// platform that has one installs an answer.
namespace gorath::AdvertisingIdentifier {

/// The identifier, whether the player allows tracking, and an error text.
using Answer = Action<std::string, bool, std::string>;
/// Answers a request, or returns false to refuse it.
using Source = std::function<bool(Answer)>;

/// False when the platform refuses; otherwise `answer` comes later, on the main thread.
bool Request(Answer answer);
void Install(Source source);

}  // namespace gorath::AdvertisingIdentifier
