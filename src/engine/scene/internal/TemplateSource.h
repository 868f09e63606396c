#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/Json.h"

namespace gorath {

/// One object of a template after its includes, parameters and overrides have been applied.
struct TemplateNode {
    /// The name as written: "Tree#2" is a second object named "Tree".
    std::string key;
    /// The last file that had a say in this object, for error messages.
    std::string file;
    /// The object's own properties, in lower case, and its components, capitalised.
    Json members = Json::Object();
    std::vector<TemplateNode> children;
};

/// Whether a document is a template: it has children, an include or a registered component.
bool DescribesObject(const Json& document);

/// Empty when there is no template at `path`, or when its structure is faulty, which is logged.
std::optional<TemplateNode> ComposeTemplate(std::string_view path);

}  // namespace gorath
