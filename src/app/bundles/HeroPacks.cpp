// The part of ContentBundleManager that knows the game: versions, the source and the heroes' packs.

#include <algorithm>
#include <list>

#include "app/OnlineSettingsValues.h"
#include "app/bundles/ContentBundleManager.h"
#include "backend/analytics/GameEvents.h"
#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "base/text/Str.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "foundation/SafeInvoke.h"
#include "foundation/config/Globals.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "platform/device/DeviceUtility.h"
#include "platform/sdk/Platform.h"
#include "service/DownloadResult.h"

namespace gorath {
namespace {

constexpr const char* versionKey = "assetbundleversion";
constexpr const char* prewarmKey = "prewarmdone";

using Loads = std::vector<std::shared_ptr<AssetBundleLoadAssetOperationFull>>;

std::string PackOf(const GorathData& hero) {
    return Str::ToLower(hero.referenceName) + "pack";
}

}  // namespace

std::string Utility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::MacOS: return "OSX";
        case RuntimePlatform::Windows: return "Windows";
        case RuntimePlatform::IOS: return "iOS";
        case RuntimePlatform::Android: return "Android";
        // The game is not built for browsers, so there is no "WebGL" folder to name.
        case RuntimePlatform::Linux:
        case RuntimePlatform::Other: return "";
    }
}

std::string Utility::GetPlatformName() {
    return GetPlatformForAssetBundles(Platform::current());
}

void ContentBundleManager::CheckForNewAssets() {
    newestBundleVersion =
        DeviceUtility::GetBundleVersion() + "_" + InterfaceStaticData::gameSettings()->filesVersion;
    currentBundleVersion = Preferences::GetString(versionKey, "nofiles");
    shouldRedownload = Str::ToLower(currentBundleVersion) != Str::ToLower(newestBundleVersion);
    if (shouldRedownload) Preferences::SetString(prewarmKey, "false");
}

// The set-up fetches nothing, so there is no progress to tell `progress` of; it is never called.
void ContentBundleManager::DownloadAllGorathPacks(Callback callBack,
                                                  [[maybe_unused]] Action<float> progress) {
    StartTask(SetUpSource(std::move(callBack)));
}

Task ContentBundleManager::SetUpSource(Callback callBack) {
    initCallback = callBack;
    SetSourceAssetBundleURL(OnlineSettingsValues::current().cdnBaseUrl);
    // No manifest is named, so there is nothing to wait for and the answer comes at once.
    if (const auto manifest = Initialize()) co_await WaitFor(manifest);
    SafeInvoke(callBack, DownloadResult::Success);
}

void ContentBundleManager::SetSourceAssetBundleURL(const std::string& absolutePath) {
    m_BaseDownloadingURL =
        Format("{0}/{1}/{2}/{3}/{4}/", absolutePath, DeviceUtility::GetBundleVersion(),
               InterfaceStaticData::gameSettings()->filesVersion,
               Globals::serverSettings().ServerTypeString, Utility::GetPlatformName());
}

void ContentBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
    m_BaseDownloadingURL = GetStreamingAssetsPath() + relativePath;
}

std::string ContentBundleManager::GetStreamingAssetsPath() {
    const std::string folder = ContentFiles::root().generic_string();
    // There is no editor to run the game in here, so there is no branch for one: the desktop
    // build reads its content folder by a file address like any other desktop, and a phone
    // reads its packaged content by its own address.
    const RuntimePlatform platform = Platform::current();
    if (platform == RuntimePlatform::Android || platform == RuntimePlatform::IOS) return folder;
    return "file://" + folder;
}

void ContentBundleManager::SetDevelopmentAssetBundleServer() {
    const std::string url(Str::Trim(ContentFiles::Read("AssetBundleServerURL.txt").value_or("")));
    if (url.empty()) return gorath::Log::Error("Development Server URL could not be found.");
    SetSourceAssetBundleURL(url);
}

void ContentBundleManager::PrewarmAssets(Callback onComplete) {
    if (!shouldRedownload) return SafeInvoke(onComplete, DownloadResult::Success);
    StartTask(Prewarm(std::move(onComplete)));
}

Task ContentBundleManager::Prewarm(Callback onComplete) {
    // Switched on before the downloads rather than once they are done: they only complete through
    // the per-frame pass, so a prewarm begun with checking off would otherwise run into its
    // time-out.
    ToggleContinuousChecking(true);
    // The dependency lists stay: each belongs to a bundle that is still held, and without it that
    // bundle's unload would leave what it needs loaded for the rest of the run.
    for (auto& [name, entry] : bundles) entry.error.clear();
    m_InProgressOperations.clear();
    const auto timeOut = float(OnlineSettingsValues::current().timeOutAssetBundleManager);
    float elapsed = 0;

    const std::vector<GorathData*> heroes = InterfaceStaticData::GetAllGorathData(false);
    Loads loads;
    for (const GorathData* hero : heroes) {
        loads.push_back(
            BeginAssetLoad(PackOf(*hero), hero->referenceName + "_prefab", typeid(GameObject)));
    }
    // The packs are let go however the prewarm ends, not only after a success: otherwise the packs
    // that had loaded before another failed or the time ran out would stay in memory for the rest
    // of the run, with nobody left to release them.
    const auto finish = [&](const DownloadResult& result, const std::string& failure = {}) {
        for (const GorathData* hero : heroes) UnloadAssetBundle(PackOf(*hero));
        SafeInvoke(onComplete, result);
        if (!failure.empty()) GameEvents::LogCDNDownloadFail(failure);
    };

    while (!loads.empty()) {
        for (auto load = loads.end(); load != loads.begin();) {
            --load;
            if (!(*load)->IsDone()) {
                (*load)->Update();
            } else if (!(*load)->DownloadingError.empty()) {
                co_return finish(DownloadResult::Failure.WithCode(DownloadResult::CDN_ERROR),
                                 (*load)->DownloadingError);
            } else {
                (*load)->GetAsset<GameObject>();
                load = loads.erase(load);
            }
        }
        if (loads.empty()) break;
        co_await NextFrame();
        elapsed += Time::deltaTime();
        if (elapsed >= timeOut)
            co_return finish(DownloadResult::TimedOut, "TimeOut after " + ToText(timeOut, "n2"));
    }

    std::list<WebRequest> extras;
    for (const CDNPackage& package : InterfaceStaticData::gameSettings()->packages)
        extras.emplace_back(package.url);
    while (!std::ranges::all_of(extras, &WebRequest::isDone)) co_await NextFrame();

    Preferences::SetString(versionKey, newestBundleVersion);
    Preferences::SetString(prewarmKey, "true");
    ToggleContinuousChecking(true);
    finish(DownloadResult::Success);
}

}  // namespace gorath
