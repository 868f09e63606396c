#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/bundles/AssetBundle.h"
#include "app/bundles/AssetBundleLoadOperation.h"
#include "engine/web/WebRequest.h"
#include "foundation/singletons/Monoton.h"
#include "platform/sdk/Platform.h"

namespace gorath {

class DownloadResult;

/// The folder names of the bundles' layout.
namespace Utility {

inline constexpr const char* AssetBundlesOutputPath = "AssetBundles";
/// Empty for a platform that has no bundles of its own.
std::string GetPlatformForAssetBundles(RuntimePlatform platform);
/// That of the platform the game runs on.
std::string GetPlatformName();

}  // namespace Utility

/// Fetches bundles of content from the content host, with those they need, and keeps each for as
/// long as somebody uses it. The heroes' packs also ship with the game, so start-up only checks
/// the version and sets the source.
class ContentBundleManager : public Monoton<ContentBundleManager> {
public:
    using Callback = Action<const DownloadResult&>;

    enum class LogMode { All, JustErrors };
    enum class LogType { Info, Warning, Error };

    /// Notes whether the packs were last fetched for another version of the game or its data.
    void CheckForNewAssets();
    /// Sets the source and answers `Success`; nothing is fetched, so `progress` is never called.
    void DownloadAllGorathPacks(Callback callBack, Action<float> progress);
    /// If that is due, fetches every hero's pack, loads its model once and records the version.
    void PrewarmAssets(Callback onComplete);
    void TriggerRedownload() { shouldRedownload = true; }

    /// Below `absolutePath`, the folder of this version, environment and platform.
    void SetSourceAssetBundleURL(const std::string& absolutePath);
    /// Bundles that ship with the game, in that folder of its content.
    void SetSourceAssetBundleDirectory(const std::string& relativePath);
    /// Where the content that ships with the game lies, as an address.
    static std::string GetStreamingAssetsPath();
    void SetDevelopmentAssetBundleServer();

    /// None: no manifest is loaded unless it is named.
    std::shared_ptr<AssetBundleLoadManifestOperation> Initialize() { return nullptr; }
    /// Fetches the manifest, without which no other bundle loads.
    std::shared_ptr<AssetBundleLoadManifestOperation> Initialize(
        const std::string& manifestAssetBundleName);
    // Each of these uses the bundle until a matching `UnloadAssetBundle`.
    std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(
        const std::string& assetBundleName, const std::string& assetName,
        const std::type_info& type);
    std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(const std::string& assetBundleName,
                                                             const std::string& levelName,
                                                             bool isAdditive);
    /// What was made from the bundle stays.
    void UnloadAssetBundle(const std::string& assetBundleName);
    /// Null until it is there with all that it needs. `error` tells when one of them never will be.
    const AssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName,
                                            std::string& error) const;
    /// Downloads and loads make no progress while this is off.
    void ToggleContinuousChecking(bool toggle) { shouldCheckForBundles = toggle; }
    /// Only errors are written, marked as the bundle loader's.
    static void Log(LogType logType, const std::string& text);

    /// Nothing reads it: `Log` writes errors alone whatever it says.
    LogMode logMode() const { return m_LogMode; }
    void logMode(LogMode mode) { m_LogMode = mode; }
    /// A bundle's address is this followed by its name.
    const std::string& BaseDownloadingURL() const { return m_BaseDownloadingURL; }
    void BaseDownloadingURL(std::string url) { m_BaseDownloadingURL = std::move(url); }
    /// The most wanted first.
    const std::vector<std::string>& ActiveVariants() const { return m_ActiveVariants; }
    void ActiveVariants(std::vector<std::string> variants) {
        m_ActiveVariants = std::move(variants);
    }
    /// Installs the manifest of all bundles, without which no other bundle loads.
    void AssetBundleManifestObject(std::shared_ptr<const AssetBundleManifest> manifest) {
        m_AssetBundleManifest = std::move(manifest);
    }

    bool shouldCheckForBundles = true;
    bool shouldRedownload = true;
    /// The version that the packs were last fetched for, as the last version check found it.
    std::string currentBundleVersion;
    /// Kept for a progress display of the downloads; nothing fills or reads them yet.
    float totalDownloadProgress = 0;
    std::vector<float> progs;

private:
    LogMode m_LogMode = LogMode::All;
    std::string m_BaseDownloadingURL;
    std::vector<std::string> m_ActiveVariants;
    std::shared_ptr<const AssetBundleManifest> m_AssetBundleManifest;

    /// A bundle in use: downloading, loaded or failed. One entry per bundle holds what would
    /// otherwise be spread over separate maps of loaded bundles, downloads, errors and dependency
    /// lists, so that a bundle can never be counted as both downloading and loaded.
    struct Entry {
        int references = 0;
        std::vector<std::string> dependencies;
        std::optional<WebRequest> download;
        std::optional<AssetBundle> bundle;
        std::string error;
    };

    void Update() override;

    void LoadAssetBundle(const std::string& name);
    Entry& Acquire(const std::string& name);
    void Release(const std::string& name);
    static void FinishDownload(const std::string& name, Entry& entry);
    template <class Operation, class... Arguments>
    std::shared_ptr<Operation> Begin(Arguments&&... arguments);

    std::shared_ptr<AssetBundleLoadAssetOperationFull> BeginAssetLoad(
        const std::string& assetBundleName, const std::string& assetName,
        const std::type_info& type);
    Task SetUpSource(Callback callBack);
    Task Prewarm(Callback onComplete);

    std::map<std::string, Entry> bundles;
    std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;
    std::string newestBundleVersion;
    /// Of the last source set-up; it hears of a missing manifest.
    Callback initCallback;
};

}  // namespace gorath
