#pragma once

#include <string>

namespace gorath {

template <class T>
class Fields;

/// The addresses and keys that an installation may change: the shipped content/config/settings,
/// overridden member by member by "settings.json" in the user's config folder.
struct BuildSettings {
    struct GameService {
        static void Describe(Fields<GameService>& fields);

        std::string production, staging, development, externalTest, internalTest;
    };

    static void Describe(Fields<BuildSettings>& fields);

    /// Read on first use and kept with the world. Main thread only. Throws as `Load` does.
    static const BuildSettings& current();
    /// Every key and value of both files is checked. Throws `std::runtime_error` with one line that
    /// names the file, the key and what is wrong with it; a missing "settings.json" is no fault.
    static BuildSettings Load();

    GameService gameService;
    std::string statistics;
    std::string testStatistics;
    std::string pushNotifications;
    std::string itemManager;
    std::string onlineSettings;
    std::string login;
    /// "HOST:PORT" of the gorath-relay on which online players meet.
    std::string relay;
    /// The file that gave `relay`, for a complaint about it. Not read from any file.
    std::string relayOrigin;

    std::string saveSecret;
    std::string attributionDevKey;
    std::string analyticsApiKey;
    std::string analyticsAdSpace;

    /// The balancing tool's test service, which a developers' scene may try; empty tries nothing.
    std::string balancingToolUrl;

    /// Where `NetworkStats` writes; relative to the data folder unless absolute.
    std::string outgoingPacketDataFile;
    std::string incomingPacketDataFile;
};

}  // namespace gorath
