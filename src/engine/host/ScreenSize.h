#pragma once

#include <optional>
#include <string_view>

namespace gorath {

/// A size as a command line gives it.
struct ScreenSize {
    static constexpr std::string_view expectation =
        "expected WIDTHxHEIGHT, each from 64 to 8192, as in 1280x720";

    static std::optional<ScreenSize> Parse(std::string_view text);

    int width = 1280;
    int height = 720;
};

}  // namespace gorath
