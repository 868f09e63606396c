#include "app/bundles/AssetBundleLoadOperation.h"

#include "app/bundles/ContentBundleManager.h"
#include "base/Log.h"
#include "base/reflect/Fields.h"

namespace gorath {

Task WaitFor(std::shared_ptr<AssetBundleLoadOperation> operation) {
    while (operation->MoveNext()) co_await NextFrame();
}
namespace {

/// The bundle once it is there with all it needs; null until then, and after a failed download,
/// whose text is then in `error`.
const AssetBundle* FindBundle(const std::string& bundleName, std::string& error) {
    return ContentBundleManager::instance()->GetLoadedAssetBundle(bundleName, error);
}

bool IsDoneWithError(const std::string& error) {
    if (error.empty()) return false;
    Log::Error(error);
    return true;
}

}  // namespace

bool AssetBundleLoadAssetOperationFull::Update() {
    if (m_Request) return false;
    const AssetBundle* bundle = FindBundle(m_AssetBundleName, DownloadingError);
    if (!bundle) {
        // A load whose bundle failed to download will never find it, so it stops being stepped
        // rather than staying in the manager's list for the rest of the run.
        return DownloadingError.empty();
    }
    path = bundle->PathOf(m_AssetName);
    m_Request = std::make_shared<bool>(false);
    Resources::Defer([request = m_Request] { *request = true; });
    return false;
}

bool AssetBundleLoadAssetOperationFull::IsDone() const {
    return m_Request ? *m_Request : IsDoneWithError(DownloadingError);
}

std::string AssetBundleLoadAssetOperationFull::AssetPath(const std::type_info& type) const {
    return IsLoaded() && type == m_Type ? path : std::string();
}

bool AssetBundleLoadManifestOperation::Update() {
    if (AssetBundleLoadAssetOperationFull::Update()) return true;
    if (!DownloadingError.empty()) return false;
    if (!IsLoaded()) return true;
    ContentBundleManager::instance()->AssetBundleManifestObject(GetAsset<AssetBundleManifest>());
    return false;
}

bool AssetBundleLoadLevelOperation::Update() {
    if (m_Request) return false;
    if (!FindBundle(m_AssetBundleName, m_DownloadingError)) return m_DownloadingError.empty();
    m_Request = Scenes::LoadInBackground(m_LevelName,
                                         m_IsAdditive ? SceneMode::Additive : SceneMode::Replace);
    return false;
}

bool AssetBundleLoadLevelOperation::IsDone() const {
    return m_Request ? m_Request->isDone : IsDoneWithError(m_DownloadingError);
}

}  // namespace gorath
