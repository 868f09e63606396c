/*
 * Counts the users of each bundle, downloads it on first use and steps the loads that wait for it.
 * A load takes a hold on its bundle and on what that needs, then joins the list of running
 * operations. The per-frame `Update` turns finished downloads into bundles or errors, which the
 * operations find through `GetLoadedAssetBundle`. The manifest has to be installed before
 * `LoadAssetBundle` can take any bundle.
 */
#include "app/bundles/ContentBundleManager.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "foundation/SafeInvoke.h"
#include "service/DownloadResult.h"

namespace gorath {

GORATH_REGISTER(ContentBundleManager);

void ContentBundleManager::Log(LogType logType, const std::string& text) {
    if (logType == LogType::Error) gorath::Log::Error("[AssetBundleManager] " + text);
}

template <class Operation, class... Arguments>
std::shared_ptr<Operation> ContentBundleManager::Begin(Arguments&&... arguments) {
    const auto operation = std::make_shared<Operation>(std::forward<Arguments>(arguments)...);
    m_InProgressOperations.push_back(operation);
    return operation;
}

std::shared_ptr<AssetBundleLoadManifestOperation> ContentBundleManager::Initialize(
    const std::string& manifestAssetBundleName) {
    // Takes the bundle directly, since `LoadAssetBundle` refuses while there is no manifest.
    Acquire(manifestAssetBundleName);
    return Begin<AssetBundleLoadManifestOperation>(manifestAssetBundleName);
}

std::shared_ptr<AssetBundleLoadAssetOperation> ContentBundleManager::LoadAssetAsync(
    const std::string& assetBundleName, const std::string& assetName, const std::type_info& type) {
    return BeginAssetLoad(assetBundleName, assetName, type);
}

std::shared_ptr<AssetBundleLoadAssetOperationFull> ContentBundleManager::BeginAssetLoad(
    const std::string& assetBundleName, const std::string& assetName, const std::type_info& type) {
    LoadAssetBundle(assetBundleName);
    return Begin<AssetBundleLoadAssetOperationFull>(assetBundleName, assetName, type);
}

std::shared_ptr<AssetBundleLoadOperation> ContentBundleManager::LoadLevelAsync(
    const std::string& assetBundleName, const std::string& levelName, bool isAdditive) {
    LoadAssetBundle(assetBundleName);
    return Begin<AssetBundleLoadLevelOperation>(assetBundleName, levelName, isAdditive);
}

void ContentBundleManager::LoadAssetBundle(const std::string& name) {
    const auto manifest = m_AssetBundleManifest;
    if (!manifest) {
        gorath::Log::Error(
            "Please initialize AssetBundleManifest by calling AssetBundleManager.Initialize()");
        return SafeInvoke(initCallback, DownloadResult::Failure);
    }
    Entry& entry = Acquire(name);
    // Once filled, the list is kept while the entry lives, so a later change of the active
    // variants cannot make an unload release other bundles than were taken. With "hd" preferred to
    // "sd" and both on offer, "ui" becomes "ui.hd".
    if (entry.dependencies.empty()) {
        for (const std::string& needed : manifest->GetAllDependencies(name)) {
            entry.dependencies.push_back(manifest->ChooseVariant(needed, m_ActiveVariants));
        }
    }
    // Done on every load, not just the first, to match the releases in `UnloadAssetBundle`: two
    // loads of A, which needs B, leave both counts at 2. Adding to the map does not move `entry`.
    for (const std::string& dependency : entry.dependencies) Acquire(dependency);
}

ContentBundleManager::Entry& ContentBundleManager::Acquire(const std::string& name) {
    Entry& entry = bundles[name];
    // Every use is counted, also one that begins while the bundle is still downloading: were that
    // one left uncounted, the first of two matching unloads would let go of a bundle that the
    // other user still holds.
    ++entry.references;
    if (!entry.bundle && !entry.download) {
        entry.error.clear();
        // Fetched by its address alone: there is no cache of bundles by hash on this engine to
        // hand the manifest's hash to, so a bundle that was let go is downloaded anew.
        entry.download.emplace(m_BaseDownloadingURL + name);
    }
    return entry;
}

void ContentBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
    const auto entry = bundles.find(assetBundleName);
    if (entry == bundles.end()) return;
    // Copied because the first `Release` may erase the entry that owns the list.
    const std::vector<std::string> dependencies = entry->second.dependencies;
    Release(assetBundleName);
    for (const std::string& dependency : dependencies) Release(dependency);
}

void ContentBundleManager::Release(const std::string& name) {
    const auto entry = bundles.find(name);
    if (entry != bundles.end() && --entry->second.references == 0) bundles.erase(entry);
}

const AssetBundle* ContentBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                              std::string& error) const {
    const auto isLoaded = [&](const std::string& name) {
        const auto entry = bundles.find(name);
        if (entry == bundles.end()) return false;
        // Holds the text of the last bundle looked at, and the search ends at the first one that
        // is not loaded. Empty therefore means that this one is still on its way.
        error = entry->second.error;
        return entry->second.bundle.has_value();
    };
    if (!isLoaded(assetBundleName)) return nullptr;
    const Entry& entry = bundles.at(assetBundleName);
    return std::ranges::all_of(entry.dependencies, isLoaded) ? &*entry.bundle : nullptr;
}

void ContentBundleManager::Update() {
    if (!shouldCheckForBundles) return;
    for (auto& [name, entry] : bundles) {
        // Downloads are finished before the operations are stepped, so an operation can find its
        // bundle in the same frame.
        if (entry.download && entry.download->isDone()) FinishDownload(name, entry);
    }
    // An operation must not begin another load from its `Update`, as that would add to the list
    // being walked.
    std::erase_if(m_InProgressOperations,
                  [](const auto& operation) { return !operation->Update(); });
}

void ContentBundleManager::FinishDownload(const std::string& name, Entry& entry) {
    const WebRequest request = std::move(*entry.download);
    // A moved-from optional still counts as filled, so without this the entry would be finished
    // again next frame and `Acquire` would never retry.
    entry.download.reset();
    if (!request.error().empty()) {
        entry.error = Format("Failed downloading bundle {0} from {1}: {2}", name, request.url(),
                             request.error());
        return;
    }
    try {
        // When the constructor throws, the optional stays empty, so the next `Acquire` downloads
        // the bundle again.
        entry.bundle.emplace(name, request.text());
    } catch (const std::exception&) {
        entry.error = Format("{0} is not a valid asset bundle.", name);
    }
}

}  // namespace gorath
