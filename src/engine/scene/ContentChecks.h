#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace gorath {

class GameObject;
class Json;

/// Checks on the names that templates hold as plain text, such as text keys. The content check
/// installs them, through `World::Get`; in the game there are none, and nothing is looked up.
class ContentChecks {
public:
    /// Says whether the thing that `name` names on behalf of `object` exists.
    using NameCheck = std::function<bool(const std::string& name, GameObject& object)>;

    /// Checks the fields that their tables mark with `Names(kind)`.
    void Add(std::string kind, NameCheck check) { checks[std::move(kind)] = std::move(check); }

    /// Raises `JsonError` for a name, or one of a list, that names nothing. Empty names pass.
    void CheckName(std::string_view kind, const Json& value, GameObject& object) const;

private:
    std::map<std::string, NameCheck, std::less<>> checks;
};

}  // namespace gorath
