#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "engine/host/SteppedHost.h"
#include "engine/render/Screen.h"

namespace gorath {

/// The screen shapes that players have: a wide monitor, an old one and a long phone.
struct ScreenShape {
    int width;
    int height;
    const char* name;
};
inline constexpr std::array<ScreenShape, 3> playersShapes{
    {{1280, 720, "16x9"}, {1024, 768, "4x3"}, {1560, 720, "19x9"}}};

/// Saves what the screen shows at each of the players' shapes into `folder`, as NAME_SHAPE.png,
/// after `settle` has let the layout follow each new size; then puts the size back as it was.
template <class Settle>
void ShootAtPlayersShapes(SteppedHost& host, const std::filesystem::path& folder,
                          const std::string& name, Settle settle) {
    const int width = Screen::width(), height = Screen::height();
    for (const ScreenShape& shape : playersShapes) {
        Screen::SetSize(shape.width, shape.height);
        settle();
        host.SaveScreenshot(folder / (name + "_" + shape.name + ".png"));
    }
    Screen::SetSize(width, height);
    settle();
}

}  // namespace gorath
