#pragma once

#include <stdexcept>
#include <string>

#include "drive/Command.h"
#include "engine/host/ScreenSize.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace gorath::drive {

/// A world of its own on the stepped clock, its screen of the size that "--size" gives: where a
/// command that takes pictures sets its scenes up. Lives as long as the command's run.
struct Stage {
    explicit Stage(const Arguments& arguments) {
        const auto size = ScreenSize::Parse(arguments.Text("--size"));
        if (!size) throw std::runtime_error("--size: " + std::string(ScreenSize::expectation));
        Screen::SetSize(size->width, size->height);
    }

    World world;
    SteppedHost host{world};
};

}  // namespace gorath::drive
