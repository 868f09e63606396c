#pragma once

#include <string>
#include <string_view>

namespace gorath {

// TODO: not built yet.
struct Strings {
    static std::string Get(std::string_view key) { return std::string(key); }
};

}  // namespace gorath
