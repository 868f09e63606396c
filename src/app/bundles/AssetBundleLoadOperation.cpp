#include "app/bundles/AssetBundleLoadOperation.h"

#include "app/bundles/ContentBundleManager.h"
#include "base/Log.h"
#include "base/reflect/Fields.h"

namespace gorath {

bool AssetBundleLoadOperation::Update() {
    if (hasBegun) return false;
    const AssetBundle* bundle =
        ContentBundleManager::instance()->GetLoadedAssetBundle(m_AssetBundleName, DownloadingError);
    if (bundle) {
        hasBegun = true;
        Begin(*bundle);
    }
    // A load whose bundle failed to download will never find it, so it stops being stepped
    // rather than staying in the manager's list for the rest of the run.
    return !bundle && DownloadingError.empty();
}

bool AssetBundleLoadOperation::IsDone() const {
    if (hasBegun) return isLoaded();
    if (DownloadingError.empty()) return false;
    Log::Error(DownloadingError);
    return true;
}

void AssetBundleLoadAssetOperation::Begin(const AssetBundle& bundle) {
    path = bundle.PathOf(m_AssetName);
    m_Request = std::make_shared<bool>(false);
    Resources::Defer([request = m_Request] { *request = true; });
}

bool AssetBundleLoadManifestOperation::Update() {
    if (AssetBundleLoadAssetOperation::Update()) return true;
    if (!DownloadingError.empty()) return false;
    if (!isLoaded()) return true;
    ContentBundleManager::instance()->AssetBundleManifestObject = GetAsset<AssetBundleManifest>();
    return false;
}

}  // namespace gorath
