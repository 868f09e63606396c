/*
 * Resolves assets through a per-world cache, so that repeated loads of one path share an object. A
 * miss runs the loader picked by the header's template: a class's own LoadAsset, or LoadDocument,
 * which parses JSON and passes it to the definer. Entries stay until ReleaseUnused finds the cache
 * to be their sole owner.
 */
#include "engine/scene/Asset.h"

#include <map>
#include <typeindex>

#include "engine/scene/ContentFiles.h"
#include "engine/scene/World.h"

namespace gorath {
namespace {

// The type is part of the key because Load casts the result down without a check.
struct AssetCache {
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> assets;
};

}  // namespace

std::shared_ptr<Asset> Asset::LoadCached(const std::type_info& type, std::string_view path,
                                         Loader load) {
    auto& cache = World::Get<AssetCache>().assets;
    const std::string key = ContentFiles::Normalise(path);
    if (const auto found = cache.find({type, key}); found != cache.end()) return found->second;

    // Neither a null result nor an exception leaves an entry, so the next request tries again.
    const std::shared_ptr<Asset> asset = load(key);
    if (!asset) return nullptr;
    asset->path = key;
    // "ui/main" gives "main"; without a slash, npos + 1 wraps to 0 and the whole key is taken.
    if (asset->name.empty()) asset->name = key.substr(key.rfind('/') + 1);
    return cache[{type, key}] = asset;
}

int Asset::ReleaseUnused() {
    auto& cache = World::Get<AssetCache>().assets;
    // The one remaining count is the cache's own pointer.
    const auto isUnshared = [](const auto& entry) { return entry.second.use_count() == 1; };
    int released = 0;
    // A material that goes lets go of its textures, which may then be unshared in turn.
    for (std::size_t removed = 1; removed > 0; released += int(removed)) {
        removed = std::erase_if(cache, isUnshared);
    }
    return released;
}

std::shared_ptr<Asset> Asset::LoadDocument(const std::string& path, Definer define) {
    try {
        const std::optional<Json> document = ContentFiles::ReadJson(path);
        ReadContext context;
        context.typeNames = context.isStrict = true;
        return document ? define(*document, context) : nullptr;
    } catch (const JsonError& error) {
        throw JsonError(path + ".yaml: " + error.what());
    }
}

std::shared_ptr<TextAsset> TextAsset::LoadAsset(const std::string& path) {
    for (const char* extension : {".json", ".txt"}) {
        if (auto bytes = ContentFiles::Read(path + extension)) {
            const auto asset = std::make_shared<TextAsset>();
            asset->text = std::move(*bytes);
            return asset;
        }
    }
    return nullptr;
}

}  // namespace gorath
