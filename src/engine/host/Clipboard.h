#pragma once

#include <string>

namespace gorath {

/// The desktop's clipboard; without a window, one that lasts as long as the world.
class Clipboard {
public:
    static std::string text();
    static void SetText(const std::string& text);
};

}  // namespace gorath
