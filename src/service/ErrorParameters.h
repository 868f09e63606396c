#pragma once

#include <string>

namespace gorath {

/// What a report of a service error would carry about the player's device. Nothing fills it yet.
struct ErrorParameters {
    std::string message;
    std::string facebookID;
    std::string device;
    std::string operatingSystem;
};

}  // namespace gorath
