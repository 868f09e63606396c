#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "app/bundles/AssetBundle.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Task.h"

namespace gorath {

/// A load that the manager steps each frame, and that a task waits for:
///
///     co_await WaitFor(operation);
class AssetBundleLoadOperation {
public:
    virtual ~AssetBundleLoadOperation() = default;

    // The wait protocol: a waiting task asks `MoveNext` once a frame and goes on when it answers
    // false. There is nothing to hand the task on the way, and nothing to start over.
    virtual const void* Current() const { return nullptr; }
    virtual bool MoveNext() { return !IsDone(); }
    virtual void Reset() {}

    /// Called by the manager every frame, for as long as it answers true.
    virtual bool Update() = 0;
    virtual bool IsDone() const = 0;
};

/// Goes on once the operation is done: at once when it already is, else in the frame it becomes
/// done.
Task WaitFor(std::shared_ptr<AssetBundleLoadOperation> operation);

/// One asset.
class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
public:
    /// Null until done, when `T` is not the type it was loaded as, and when there is no such asset.
    template <class T>
    Resources::Handle<T> GetAsset() const {
        const std::string path = AssetPath(typeid(T));
        return path.empty() ? nullptr : Resources::Load<T>(path);
    }

private:
    /// Where the asset can be had as `type`; empty when it cannot (yet).
    virtual std::string AssetPath(const std::type_info& type) const = 0;
};

/// An asset already at hand in the game's own content, so there is nothing to wait for.
class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationSimulation(std::string path, const std::type_info& type)
        : path(std::move(path)), m_Type(type) {}

    bool Update() override { return false; }
    bool IsDone() const override { return true; }

private:
    std::string AssetPath(const std::type_info& type) const override {
        return type == m_Type ? path : std::string();
    }

    std::string path;
    const std::type_info& m_Type;
};

/// One asset from one bundle, which first waits for the bundle and those it needs.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    /// `type` is what the asset is loaded as, such as `typeid(GameObject)` for a template.
    AssetBundleLoadAssetOperationFull(std::string bundleName, std::string assetName,
                                      const std::type_info& type)
        : m_AssetBundleName(std::move(bundleName)),
          m_AssetName(std::move(assetName)),
          m_Type(type) {}

    bool Update() override;
    /// With the load begun, whether it has finished; before that, whether a download failed,
    /// which is then logged.
    bool IsDone() const override;

    /// Empty unless a download failed.
    std::string DownloadingError;

protected:
    /// The load, which finishes a frame after it began, as the engine's own loads do.
    bool IsLoaded() const { return m_Request && *m_Request; }

private:
    std::string AssetPath(const std::type_info& type) const override;

    std::string m_AssetBundleName;
    std::string m_AssetName;
    const std::type_info& m_Type;
    std::string path;
    std::shared_ptr<bool> m_Request;
};

/// Installs what it loads as the manager's manifest.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
public:
    explicit AssetBundleLoadManifestOperation(std::string bundleName)
        : AssetBundleLoadAssetOperationFull(std::move(bundleName), "AssetBundleManifest",
                                            typeid(AssetBundleManifest)) {}

    /// Goes on until the manifest has loaded, and installs it.
    bool Update() override;
};

/// A scene from a bundle, which first waits for the bundle and those it needs.
class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
public:
    AssetBundleLoadLevelOperation(std::string bundleName, std::string levelName, bool isAdditive)
        : m_AssetBundleName(std::move(bundleName)),
          m_LevelName(std::move(levelName)),
          m_IsAdditive(isAdditive) {}

    bool Update() override;
    bool IsDone() const override;

private:
    std::string m_AssetBundleName;
    std::string m_LevelName;
    bool m_IsAdditive;
    std::string m_DownloadingError;
    std::shared_ptr<SceneLoad> m_Request;
};

}  // namespace gorath
