#pragma once

#include <string>
#include <string_view>

namespace gorath {

/// Small values by key, kept between runs in the user's config folder. Main thread only.
///
/// Every change replaces the file at once and as a whole, so a killed program loses nothing and
/// never leaves half a file. A key that holds another kind of value reads as missing.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);

    /// A change that cannot be written is logged, and holds for this run.
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Makes sure that every change is on disk; throws `std::system_error` when it cannot be.
    static void Save();
};

}  // namespace gorath
