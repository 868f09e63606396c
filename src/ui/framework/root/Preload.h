#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace gorath {

class TypeInfo;

/// The registered classes among `names`, in order. The managers list what they preload by name, so
/// that the framework includes none of the screens that are built on it.
std::vector<const TypeInfo*> ClassesToPreload(std::span<const std::string_view> names);

}  // namespace gorath
