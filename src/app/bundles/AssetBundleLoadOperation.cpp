#include "app/bundles/AssetBundleLoadOperation.h"

#include "app/bundles/ContentBundleManager.h"
#include "base/Log.h"
#include "base/reflect/Fields.h"

namespace gorath {

bool AssetBundleLoadOperation::Update() {
    if (hasBegun || !DownloadingError.empty()) return false;
    const AssetBundle* bundle =
        ContentBundleManager::instance()->GetLoadedAssetBundle(bundleName, DownloadingError);
    if (bundle) {
        hasBegun = true;
        Begin(*bundle);
    } else if (!DownloadingError.empty()) {
        Log::Error(DownloadingError);
    }
    return !bundle && DownloadingError.empty();
}

void AssetBundleLoadAssetOperation::Begin(const AssetBundle& bundle) {
    path = bundle.PathOf(assetName);
}

void AssetBundleLoadManifestOperation::Begin(const AssetBundle& bundle) {
    AssetBundleLoadAssetOperation::Begin(bundle);
    ContentBundleManager::instance()->AssetBundleManifestObject = GetAsset<AssetBundleManifest>();
}

}  // namespace gorath
