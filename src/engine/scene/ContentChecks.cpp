/*
 * Applies the check installed for a kind to a text, or to each element of a list, however deeply
 * nested.
 */
#include "engine/scene/ContentChecks.h"

#include "base/json/Json.h"

namespace gorath {

void ContentChecks::CheckName(std::string_view kind, const Json& value, GameObject& object) const {
    const auto check = checks.find(kind);
    // Without a check for this kind, any value passes.
    if (check == checks.end()) return;
    if (value.isArray()) {
        for (const Json& element : value.AsArray()) CheckName(kind, element, object);
    } else if (value.isText() && !value.AsText().empty() &&
               !check->second(value.AsText(), object)) {
        throw JsonError("no " + std::string(kind) + " \"" + value.AsText() + "\"");
    }
}

}  // namespace gorath
