/*
 * Offers the developer's start-up choices as typed accessors over a small key-value interface.
 * Enums and flags are stored as ints under the keys below, so a choice can be set through its own
 * setter or through SetInt with the raw key. Since an absent key reads as zero, the zero value of
 * each option is also its default.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorath {

/// How a developer wants this run to start. The command line fills it, it is forgotten at exit, and
/// a key that was never written reads as zero.
class DevStartUpData {
public:
    // MainMenu has to stay first: as zero it is what an unwritten key yields, and isDeveloperStart
    // is then false. Lobby is 1 and InstantPlay 2.
    enum class DevStartUpMode { MainMenu, Lobby, InstantPlay };
    // Stored by number too, so reordering changes what a raw number written by a caller selects.
    enum class DevOpponent { None, PlayerVsAI, AiVsAi, PVP };

    static constexpr const char* devIsLoggingEnabled = "devIsLogging_save_key";
    static constexpr const char* devStartupflowSaveKey = "startupflow_save_key";
    static constexpr const char* devLocalGorathSaveKey = "devLocalGorath_save_key";
    static constexpr const char* devRemoteGorathSaveKey = "devRemoteGorath_save_key";
    static constexpr const char* devOpponentSaveKey = "devOpponent_save_key";
    static constexpr const char* devShowAllOrbs = "devShowAllOrbs_save_key";
    static constexpr const char* devShowAIDecisionsSaveKey = "devShowAIDecisions_save_key";
    static constexpr const char* devAIDifficultySaveKey = "devStartupAIDifficulty_save_key";

    static DevStartUpMode startUpMode() { return DevStartUpMode(GetInt(devStartupflowSaveKey)); }
    static void SetStartUpMode(DevStartUpMode mode) { SetInt(devStartupflowSaveKey, int(mode)); }
    /// Whether matches are played without the menus, the profile and the game service.
    static bool isDeveloperStart() { return startUpMode() != DevStartUpMode::MainMenu; }

    static DevOpponent opponent() { return DevOpponent(GetInt(devOpponentSaveKey)); }
    static void SetOpponent(DevOpponent kind) { SetInt(devOpponentSaveKey, int(kind)); }

    static int localGorath() { return GetInt(devLocalGorathSaveKey); }
    static void SetLocalGorath(int gorathID) { SetInt(devLocalGorathSaveKey, gorathID); }
    static int remoteGorath() { return GetInt(devRemoteGorathSaveKey); }
    static void SetRemoteGorath(int gorathID) { SetInt(devRemoteGorathSaveKey, gorathID); }

    /// From 0 to 1.
    static float aiDifficulty() { return GetFloat(devAIDifficultySaveKey); }
    // Stored as given, without clamping; the caller keeps it in range.
    static void SetAIDifficulty(float value) { SetFloat(devAIDifficultySaveKey, value); }

    static bool isLoggingEnabled() { return GetInt(devIsLoggingEnabled) != 0; }
    // Writes 1 or 0, while the reader takes any number but zero as true.
    static void SetLoggingEnabled(bool value) { SetInt(devIsLoggingEnabled, value); }
    static bool showAllOrbs() { return GetInt(devShowAllOrbs) != 0; }
    static void SetShowAllOrbs(bool value) { SetInt(devShowAllOrbs, value); }
    static bool showAIDecisions() { return GetInt(devShowAIDecisionsSaveKey) != 0; }
    static void SetShowAIDecisions(bool value) { SetInt(devShowAIDecisionsSaveKey, value); }

    // Tells a key that was written as zero from one never written, which GetInt cannot.
    static bool HasKey(std::string_view saveKey);
    static int GetInt(std::string_view saveKey);
    static void SetInt(std::string_view saveKey, int value);
    static float GetFloat(std::string_view saveKey);
    static void SetFloat(std::string_view saveKey, float value);
    // Empty when the key is absent or holds a number, so a stored empty string remains
    // distinguishable.
    static std::optional<std::string> GetString(std::string_view saveKey);
    static void SetString(std::string_view saveKey, std::string value);
};

}  // namespace gorath
