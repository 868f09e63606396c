#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "app/bundles/AssetBundle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

namespace gorath {

/// A load from a bundle, which first waits for the bundle and those it needs.
///
///     while (!operation->IsDone()) co_await NextFrame();
class AssetBundleLoadOperation {
public:
    explicit AssetBundleLoadOperation(std::string bundleName)
        : m_AssetBundleName(std::move(bundleName)) {}
    virtual ~AssetBundleLoadOperation() = default;

    /// Called by the manager every frame, for as long as it answers true.
    virtual bool Update();
    /// Once begun, whether the load has finished; before that, whether a download failed, which
    /// is then logged.
    bool IsDone() const;

    /// Empty unless a download failed.
    std::string DownloadingError;

private:
    virtual void Begin(const AssetBundle& bundle) = 0;
    virtual bool isLoaded() const { return true; }

    std::string m_AssetBundleName;
    bool hasBegun = false;
};

/// One asset from one bundle. It is the only kind of asset load: every asset comes from a
/// downloaded bundle, as there is no mode that serves them from the content at hand, so no second
/// kind is split off beside it.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    /// `type` is what the asset is loaded as, such as `typeid(GameObject)` for a template.
    AssetBundleLoadAssetOperation(std::string bundleName, std::string assetName,
                                  const std::type_info& type)
        : AssetBundleLoadOperation(std::move(bundleName)),
          m_AssetName(std::move(assetName)),
          m_Type(type) {}

    /// Null until done, when `T` is not the type it was loaded as, and when the bundle has no such
    /// asset.
    template <class T>
    Resources::Handle<T> GetAsset() const {
        if (!isLoaded() || path.empty() || typeid(T) != m_Type) return nullptr;
        return Resources::Load<T>(path);
    }

protected:
    void Begin(const AssetBundle& bundle) override;
    /// Finished a frame after it began, as the engine's own loads are.
    bool isLoaded() const override { return m_Request && *m_Request; }

private:
    std::string m_AssetName;
    const std::type_info& m_Type;
    std::string path;
    std::shared_ptr<bool> m_Request;
};

/// Installs what it loads as the manager's manifest.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadManifestOperation(std::string bundleName)
        : AssetBundleLoadAssetOperation(std::move(bundleName), "AssetBundleManifest",
                                        typeid(AssetBundleManifest)) {}

    /// Goes on until the manifest has loaded, and installs it.
    bool Update() override;
};

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive)
        : AssetBundleLoadOperation(std::move(bundleName)),
          m_LevelName(std::move(levelName)),
          m_IsAdditive(isAdditive) {}

private:
    void Begin(const AssetBundle&) override {
        m_Request = Scenes::LoadInBackground(
            m_LevelName, m_IsAdditive ? SceneMode::Additive : SceneMode::Replace);
    }
    bool isLoaded() const override { return m_Request->isDone; }

    std::string m_LevelName;
    bool m_IsAdditive;
    std::shared_ptr<SceneLoad> m_Request;
};

}  // namespace gorath
