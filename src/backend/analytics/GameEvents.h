#pragma once

#include <string>

namespace gorath {

/// The catalogue of analytics events.
class GameEvents {
public:
    // TODO: not built yet.
    static void LogRoomPlayerDisconnected(const std::string& /*msg*/) {}
    static void LogRoomConnectionFail(const std::string& /*cause*/) {}
};

}  // namespace gorath
