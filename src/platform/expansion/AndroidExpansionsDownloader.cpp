/*
 * Works out whether the app's expansion files are on the shared storage, and starts the Java
 * activity that fetches them. `Init` must come first on Android, because it stores the version
 * codes and the package name from which the folder and file names are built. `GetState` then finds
 * the folder and looks for each file in use, and `Download` is the step to take when one is
 * missing. Off Android the Java bridge isn't touched and everything counts as downloaded.
 */
#include "platform/expansion/AndroidExpansionsDownloader.h"

#include <filesystem>

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/scene/World.h"
#include "platform/sdk/JavaBridge.h"
#include "platform/sdk/Platform.h"

namespace gorath::AndroidExpansionsDownloader {
namespace {

/// The Java class that tells where the shared storage is. Named on each use, so that the folder
/// can be asked for before `Init` too.
constexpr const char* environmentClass = "android.os.Environment";
constexpr int noHistoryFlag = 0x10000;

struct State {
    // Until `Init` runs, neither file is in use, so none is reported missing.
    int _mainExpansionVersionCode = DONT_USE;
    int _patchExpansionVersionCode = DONT_USE;
    std::string _package;
};

State& state() {
    return World::Get<State>();
}

// Dereferences the bridge without a test, so callers check `RunningOnAndroid` first.
IJavaBridge& Java() {
    return *Platform::java();
}

std::unique_ptr<IJavaObject> CurrentActivity() {
    return Java().GetStaticObject(ENGINE_PLAYER_CLASS, "currentActivity");
}

bool MustDownload(const std::optional<std::string>& folder, const char* fileName, int versionCode) {
    // False here means there is nothing to check, not that a file was found. `GetState` therefore
    // handles a missing folder before asking. Codes of 0 and below cover `DONT_USE` and an
    // automatic code that was never resolved.
    if (!folder || versionCode <= 0) return false;
    // For folder "f", code 12 and package "a.b", the main file is "f/main.12.a.b.obb".
    const std::string file = Format(fileName, *folder, versionCode, state()._package);
    return !std::filesystem::exists(file);
}

}  // namespace

void Init(int mainExpansionVersionCode, int patchExpansionVersionCode) {
    State& current = state();
    current._mainExpansionVersionCode = mainExpansionVersionCode;
    current._patchExpansionVersionCode = patchExpansionVersionCode;
    if (!RunningOnAndroid()) return;

    const std::unique_ptr<IJavaObject> activity = CurrentActivity();
    // Stored before the early return below, since the paths need the package name even when both
    // codes were given.
    current._package = JavaCast<std::string>(activity->Call("getPackageName"));
    if (mainExpansionVersionCode != AUTOMATIC_VERSION_CODE &&
        patchExpansionVersionCode != AUTOMATIC_VERSION_CODE) {
        return;
    }
    const auto info = activity->CallObject("getPackageManager")
                          ->CallObject("getPackageInfo", {current._package, 0});
    const int versionCode = JavaCast<int>(info->GetField("versionCode"));
    // With an app version code of 7, `Init(-1, 0)` ends with 7 for the main file and 0, still
    // unused, for the patch.
    for (int* code : {&current._mainExpansionVersionCode, &current._patchExpansionVersionCode}) {
        if (*code == AUTOMATIC_VERSION_CODE) *code = versionCode;
    }
}

bool RunningOnAndroid() {
    return Platform::current() == RuntimePlatform::Android;
}

AndroidExpansionsState GetState() {
    if (!RunningOnAndroid()) return AndroidExpansionsState::AllFilesDownloaded;
    const std::optional<std::string> folder = GetExpansionFilePath();
    if (!folder) return AndroidExpansionsState::ExternalStorageNotAvailable;
    return MustDownloadMainOBB(folder) || MustDownloadPatchOBB(folder)
               ? AndroidExpansionsState::DownloadRequired
               : AndroidExpansionsState::AllFilesDownloaded;
}

std::optional<std::string> GetExpansionFilePath() {
    if (!RunningOnAndroid()) return std::nullopt;
    IJavaBridge& java = Java();
    // Only the exact word counts, so storage mounted read-only, which Android reports as
    // "mounted_ro", gives no folder either.
    if (JavaCast<std::string>(java.CallStaticValue(environmentClass, "getExternalStorageState")) !=
        "mounted") {
        return std::nullopt;
    }
    const auto directory = java.CallStatic(environmentClass, "getExternalStorageDirectory");
    const std::string path = JavaCast<std::string>(directory->Call("getPath"));
    // For example "/storage/emulated/0/Android/obb/a.b". Before `Init` the package part is empty.
    return Format("{0}/{1}/{2}", path, "Android/obb", state()._package);
}

bool MustDownloadMainOBB(const std::optional<std::string>& expansionFilePath) {
    return MustDownload(expansionFilePath, "{0}/main.{1}.{2}.obb",
                        state()._mainExpansionVersionCode);
}

bool MustDownloadPatchOBB(const std::optional<std::string>& expansionFilePath) {
    return MustDownload(expansionFilePath, "{0}/patch.{1}.{2}.obb",
                        state()._patchExpansionVersionCode);
}

void Download() {
    if (!RunningOnAndroid()) return;
    IJavaBridge& java = Java();
    const std::unique_ptr<IJavaObject> activity = CurrentActivity();
    const std::unique_ptr<IJavaObject> intent =
        java.Construct("android.content.Intent", {activity.get(), JavaClass{DOWNLOADER_ACTIVITY}});
    if (intent) {
        intent->Call("addFlags", {noHistoryFlag});
        // The running activity's own class name, which tells the downloader where to return.
        const std::string returnTo =
            JavaCast<std::string>(activity->CallObject("getClass")->Call("getName"));
        intent->Call("putExtra", {RETURN_ACTIVITY_EXTRA, returnTo});
        activity->Call("startActivity", {intent.get()});
    }
    // Asked after the block, so that one place reports a failure both in making the intent and in
    // starting the activity.
    if (const std::optional<std::string> exception = java.TakePendingException()) {
        Log::Error(
            "Exception occurred while attempting to start DownloaderActivity - is the "
            "AndroidManifest.xml incorrect?");
        Log::Info(*exception);
    }
}

}  // namespace gorath::AndroidExpansionsDownloader
