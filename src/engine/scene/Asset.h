#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/json/Json.h"
#include "base/reflect/TypeInfo.h"

namespace gorath {

template <class T>
const TypeInfo& TypeOf();

/// Data that many objects share: a mesh, a material, a clip, a sound. It is held by `shared_ptr`
/// and loaded once per path. In content, a field names one by its path or defines one in place.
///
/// An asset is read from JSON through its field table, and then gets `OnLoaded`. A class with a
/// file format of its own has instead
///
///     static std::shared_ptr<Mesh> LoadAsset(const std::string& path);  // null when missing
class Asset {
public:
    virtual ~Asset() = default;

    /// Loads through the world's cache; null when there is no such file. Main thread only.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadCached(typeid(T), path, [](const std::string& key) {
            if constexpr (requires { T::LoadAsset(key); }) {
                return std::shared_ptr<Asset>(T::LoadAsset(key));
            } else {
                return LoadDocument(key, Define<T>);
            }
        }));
    }

    /// Drops from the cache what nothing else shares, and then what those alone shared; what is
    /// asked for again loads anew. The counts of shared pointers are exact, so nothing that is
    /// still held goes. Returns how many went.
    static int ReleaseUnused();

    // The hooks by which the codec of shared pointers reads and writes assets.
    template <class T>
    static std::shared_ptr<T> ReadShared(const Json& json, ReadContext& context) {
        if constexpr (requires { &T::Describe; }) {
            if (json.isObject()) return std::static_pointer_cast<T>(Define<T>(json, context));
        }
        if (auto asset = Load<T>(json.AsText())) return asset;
        throw JsonError("no " + TypeName(typeid(T)) + " \"" + json.AsText() + "\"");
    }
    Json WriteShared() const { return path; }

    /// The last part of the path, unless the asset has given itself another.
    std::string name;
    /// Empty for an asset that was defined in place or made by code.
    std::string path;

protected:
    /// Derives what follows from the fields. May raise `JsonError`.
    virtual void OnLoaded() {}

private:
    using Loader = std::shared_ptr<Asset> (*)(const std::string& path);
    using Definer = std::shared_ptr<Asset> (*)(const Json& json, ReadContext& context);

    template <class T>
    static std::shared_ptr<Asset> Define(const Json& json, ReadContext& context) {
        const auto asset = std::make_shared<T>();
        TypeOf<T>().Read(asset.get(), json, context);
        static_cast<Asset&>(*asset).OnLoaded();
        return asset;
    }

    static std::shared_ptr<Asset> LoadCached(const std::type_info& type, std::string_view path,
                                             Loader load);
    static std::shared_ptr<Asset> LoadDocument(const std::string& path, Definer define);
};

/// A .json or .txt file as it is.
class TextAsset : public Asset {
public:
    static std::shared_ptr<TextAsset> LoadAsset(const std::string& path);

    std::string text;
};

}  // namespace gorath
