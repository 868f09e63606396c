#pragma once

#include <string>

#include "engine/scene/World.h"

namespace gorath {

/// The remote configuration.
// TODO: not built yet, apart from the defaults of the link watch.
class OnlineSettingsValues {
public:
    struct Settings {
        int lowPingThreshold = 350;
        int maxAllowedLowPingTime = 10;
        /// Needs no network, so that a computer match can be played anywhere.
        std::string pingCheckUrl = "data:,alive";
        float onlinePingInterval = 0.5f;
        float offlinePingInterval = 5;
        float timeToleranceOnline = 1;
        float timeToleranceOffline = 10;
    };

    /// The settings in force: the built-in defaults until others have been loaded.
    static Settings& current() { return World::Get<Settings>(); }
};

}  // namespace gorath
