/*
 * Builds the error message from a reason and a path that grows at the front, one enclosing level
 * at a time.
 */
#include "base/json/JsonError.h"

#include <utility>

namespace gorath {

JsonError::JsonError(std::string reason) : cause(std::move(reason)), message(cause) {}

void JsonError::EnterMember(std::string_view key) {
    Prepend(std::string(key));
}

void JsonError::EnterElement(std::size_t index) {
    Prepend("[" + std::to_string(index) + "]");
}

void JsonError::Prepend(std::string step) {
    // A dot goes only before a name: `health`, then `[3]`, then `units` give `units[3].health`.
    if (!location.empty() && location.front() != '[') step += '.';
    location.insert(0, step);
    message = location + ": " + cause;
}

}  // namespace gorath
