#pragma once

#include <optional>
#include <string>

#include "base/reflect/Enum.h"

namespace gorath {

GORATH_NAMED_ENUM(AndroidExpansionsState, ExternalStorageNotAvailable, DownloadRequired,
                  AllFilesDownloaded);

}  // namespace gorath

/// The app's Android expansion files, the main and the patch data file that the store delivers
/// beside the app: whether they are there, and the downloader activity that fetches them. The game
/// ships without them and calls none of this.
namespace gorath::AndroidExpansionsDownloader {

/// Use the app's own version code.
inline constexpr int AUTOMATIC_VERSION_CODE = -1;
/// No such expansion file.
inline constexpr int DONT_USE = 0;
inline constexpr const char* DOWNLOADER_ACTIVITY =
    "com.vexlo.expansiondownloader.HostDownloaderActivity";
/// The extra under which the downloader finds the activity to return to.
inline constexpr const char* RETURN_ACTIVITY_EXTRA = "returnActivityClassName";
/// The engine's Java class that holds the running activity.
inline constexpr const char* ENGINE_PLAYER_CLASS = "org.gorath.engine.GorathPlayer";

/// Java errors reach the caller.
void Init(int mainExpansionVersionCode, int patchExpansionVersionCode);
bool RunningOnAndroid();
AndroidExpansionsState GetState();
/// Empty off Android, or while the shared storage is not mounted.
std::optional<std::string> GetExpansionFilePath();
bool MustDownloadMainOBB(const std::optional<std::string>& expansionFilePath);
bool MustDownloadPatchOBB(const std::optional<std::string>& expansionFilePath);
/// Starts the downloader activity; a failure is logged and the game goes on.
void Download();

}  // namespace gorath::AndroidExpansionsDownloader
