#pragma once

#include <filesystem>

namespace gorath {

/// Where the program keeps its files: a folder of its own under each XDG base folder.
/// Asking for a folder creates it if it can. Safe from any thread.
class UserFolders {
public:
    /// For saves. `$XDG_DATA_HOME/gorath`, by default under `~/.local/share`.
    static std::filesystem::path Data();
    /// For what can be fetched again. `$XDG_CACHE_HOME/gorath`, by default under `~/.cache`.
    static std::filesystem::path Cache();
    /// For preferences. `$XDG_CONFIG_HOME/gorath`, by default under `~/.config`.
    static std::filesystem::path Config();

    /// Moves them to "data", "cache" and "config" under `root`; an empty path moves them back.
    static void SetRoot(std::filesystem::path root);
};

}  // namespace gorath
