#include "platform/expansion/AndroidExpansionsDownloader.h"

#include <filesystem>

#include "base/Log.h"
#include "base/text/Format.h"
#include "engine/scene/World.h"
#include "platform/sdk/JavaBridge.h"
#include "platform/sdk/Platform.h"

namespace gorath::AndroidExpansionsDownloader {
namespace {

constexpr const char* environmentClass = "android.os.Environment";
constexpr int noHistoryFlag = 0x10000;

struct State {
    int mainExpansionVersionCode = DONT_USE;
    int patchExpansionVersionCode = DONT_USE;
    std::string package;
};

State& state() {
    return World::Get<State>();
}

IJavaBridge& Java() {
    return *Platform::java();
}

std::unique_ptr<IJavaObject> CurrentActivity() {
    return Java().GetStaticObject(ENGINE_PLAYER_CLASS, "currentActivity");
}

bool MustDownload(const std::optional<std::string>& folder, const char* kind, int versionCode) {
    if (!folder || versionCode <= 0) return false;
    const std::string file =
        Format("{0}/{1}.{2}.{3}.obb", *folder, kind, versionCode, state().package);
    return !std::filesystem::exists(file);
}

}  // namespace

void Init(int mainExpansionVersionCode, int patchExpansionVersionCode) {
    State& current = state();
    current.mainExpansionVersionCode = mainExpansionVersionCode;
    current.patchExpansionVersionCode = patchExpansionVersionCode;
    if (!RunningOnAndroid()) return;

    const std::unique_ptr<IJavaObject> activity = CurrentActivity();
    current.package = JavaCast<std::string>(activity->Call("getPackageName"));
    if (mainExpansionVersionCode != AUTOMATIC_VERSION_CODE &&
        patchExpansionVersionCode != AUTOMATIC_VERSION_CODE) {
        return;
    }
    const auto info = activity->CallObject("getPackageManager")
                          ->CallObject("getPackageInfo", {current.package, 0});
    const int versionCode = JavaCast<int>(info->GetField("versionCode"));
    for (int* code : {&current.mainExpansionVersionCode, &current.patchExpansionVersionCode}) {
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
    if (JavaCast<std::string>(java.CallStaticValue(environmentClass, "getExternalStorageState")) !=
        "mounted") {
        return std::nullopt;
    }
    const auto directory = java.CallStatic(environmentClass, "getExternalStorageDirectory");
    const std::string path = JavaCast<std::string>(directory->Call("getPath"));
    return Format("{0}/{1}/{2}", path, "Android/obb", state().package);
}

bool MustDownloadMainOBB(const std::optional<std::string>& expansionFilePath) {
    return MustDownload(expansionFilePath, "main", state().mainExpansionVersionCode);
}

bool MustDownloadPatchOBB(const std::optional<std::string>& expansionFilePath) {
    return MustDownload(expansionFilePath, "patch", state().patchExpansionVersionCode);
}

void Download() {
    if (!RunningOnAndroid()) return;
    IJavaBridge& java = Java();
    const std::unique_ptr<IJavaObject> activity = CurrentActivity();
    const std::unique_ptr<IJavaObject> intent =
        java.Construct("android.content.Intent", {activity.get(), JavaClass{DOWNLOADER_ACTIVITY}});
    if (intent) {
        intent->Call("addFlags", {noHistoryFlag});
        const std::string returnTo =
            JavaCast<std::string>(activity->CallObject("getClass")->Call("getName"));
        intent->Call("putExtra", {RETURN_ACTIVITY_EXTRA, returnTo});
        activity->Call("startActivity", {intent.get()});
    }
    if (const std::optional<std::string> exception = java.TakePendingException()) {
        Log::Error(
            "Exception occurred while attempting to start DownloaderActivity - is the "
            "AndroidManifest.xml incorrect?");
        Log::Info(*exception);
    }
}

}  // namespace gorath::AndroidExpansionsDownloader
