#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/Asset.h"
#include "engine/scene/ContentFiles.h"

namespace gorath {

template <class T>
class Fields;

/// Downloaded content, which is part of the game's content for as long as this lives.
///
/// A bundle is JSON, plain or packed, of the form {"assets": {NAME: DOCUMENT}, "scenes": {NAME:
/// DOCUMENT}}. Each document is what the baker makes of a file in content/.
class AssetBundle {
public:
    /// Throws when the text is no bundle.
    AssetBundle(std::string name, std::string_view text);

    /// Where `Resources` finds one of its assets.
    std::string PathOf(std::string_view assetName) const;

private:
    std::string name;
    std::list<ContentFiles::Overlay> files;
};

/// Lists the bundles of a source. It is the asset "AssetBundleManifest" of a bundle of its own.
class AssetBundleManifest : public Asset {
public:
    static void Describe(Fields<AssetBundleManifest>& fields);

    /// Direct or not, each once.
    std::vector<std::string> GetAllDependencies(const std::string& bundleName) const;
    /// Of the bundles "base.variant" with the base of that name, the one whose variant comes first
    /// in `preferred`. The name itself when there is none.
    std::string ChooseVariant(const std::string& bundleName,
                              const std::vector<std::string>& preferred) const;

    /// Every bundle, with those that it needs directly.
    OrderedMap<std::string, std::vector<std::string>> bundles;
};

}  // namespace gorath
