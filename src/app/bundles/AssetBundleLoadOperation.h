#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

namespace gorath {

class AssetBundle;

/// A load from a bundle, which first waits for the bundle and those it needs.
///
///     while (!operation->IsDone()) co_await NextFrame();
class AssetBundleLoadOperation {
public:
    explicit AssetBundleLoadOperation(std::string bundleName) : bundleName(std::move(bundleName)) {}
    virtual ~AssetBundleLoadOperation() = default;

    /// Called by the manager every frame, for as long as it answers true.
    bool Update();
    bool IsDone() const { return hasBegun ? isLoaded() : !DownloadingError.empty(); }

    /// Empty unless a download failed.
    std::string DownloadingError;

private:
    virtual void Begin(const AssetBundle& bundle) = 0;
    virtual bool isLoaded() const { return true; }

    std::string bundleName;
    bool hasBegun = false;
};

/// One asset from one bundle. It is the only kind of asset load: every asset comes from a
/// downloaded bundle, as there is no mode that serves them from the content at hand, so no second
/// kind is split off beside it.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadAssetOperation(std::string bundleName, std::string assetName)
        : AssetBundleLoadOperation(std::move(bundleName)), assetName(std::move(assetName)) {}

    /// Null until done, and when the bundle has no such `T`.
    template <class T>
    Resources::Handle<T> GetAsset() const {
        return path.empty() ? nullptr : Resources::Load<T>(path);
    }

protected:
    void Begin(const AssetBundle& bundle) override;

private:
    std::string assetName;
    std::string path;
};

/// Installs what it loads as the manager's manifest.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperation {
public:
    explicit AssetBundleLoadManifestOperation(std::string bundleName)
        : AssetBundleLoadAssetOperation(std::move(bundleName), "AssetBundleManifest") {}

private:
    void Begin(const AssetBundle& bundle) override;
};

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, SceneMode mode)
        : AssetBundleLoadOperation(std::move(bundleName)),
          levelName(std::move(levelName)),
          mode(mode) {}

private:
    void Begin(const AssetBundle&) override { load = Scenes::LoadInBackground(levelName, mode); }
    bool isLoaded() const override { return load->isDone; }

    std::string levelName;
    SceneMode mode;
    std::shared_ptr<SceneLoad> load;
};

}  // namespace gorath
