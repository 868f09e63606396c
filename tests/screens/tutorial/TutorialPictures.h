#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/host/SteppedHost.h"
#include "engine/render/Screen.h"

namespace gorath {

/// With GORATH_PICTURE_SIZE set to WxH, the screen takes that size.
inline void SizeAsAsked() {
    const char* size = std::getenv("GORATH_PICTURE_SIZE");
    int width = 0, height = 0;
    if (size && std::sscanf(size, "%dx%d", &width, &height) == 2) Screen::SetSize(width, height);
}

/// With GORATH_PICTURES naming a folder, saves what the screen shows there under `name` and the
/// screen's size.
inline void PictureIfAsked(SteppedHost& host, const std::string& name) {
    const char* folder = std::getenv("GORATH_PICTURES");
    if (!folder) return;
    const std::string size =
        std::to_string(Screen::width()) + "x" + std::to_string(Screen::height());
    host.SaveScreenshot(std::filesystem::path(folder) / (name + "-" + size + ".png"));
}

}  // namespace gorath
