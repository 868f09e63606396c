/*
 * Turns the JSON text of a bundle into a list of paths and file contents, and answers questions
 * about the bundles in a manifest. The manifest maps each bundle to those it needs directly; from
 * that it works out indirect needs and picks among variants, which share a name up to the first
 * dot.
 */
#include "app/bundles/AssetBundle.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/reflect/Fields.h"
#include "foundation/text/Strings.h"

namespace gorath {
namespace {

struct Contents {
    static void Describe(Fields<Contents>& fields) {
        fields.Add("assets", &Contents::assets);
        fields.Add("scenes", &Contents::scenes);
    }

    OrderedMap<std::string, Json> assets;
    OrderedMap<std::string, Json> scenes;
};

}  // namespace

AssetBundle::AssetBundle(std::string name, std::string_view text) : name(std::move(name)) {
    const auto contents = Strings::DeserializeObject<Contents>(text);
    if (contents.assets.empty() && contents.scenes.empty()) throw JsonError("an empty bundle");
    for (const auto& [asset, document] : contents.assets)
        files.emplace_back(PathOf(asset) + ".json", document.ToString());
    // Scene paths leave out the bundle's name, unlike asset paths: `arena` becomes
    // `scenes/arena.json`.
    for (const auto& [scene, document] : contents.scenes)
        files.emplace_back("scenes/" + scene + ".json", document.ToString());
}

std::string AssetBundle::PathOf(std::string_view assetName) const {
    return "bundles/" + name + "/" + std::string(assetName);
}

void AssetBundleManifest::Describe(Fields<AssetBundleManifest>& fields) {
    fields.Add("bundles", &AssetBundleManifest::bundles);
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(
    const std::string& bundleName) const {
    std::vector<std::string> found = {bundleName};
    // `found` is both result and work list, so an index is used while it grows. The bundle itself
    // stays in front until the end, which stops cycles: if a needs b and b needs a, the result is
    // just b.
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (!bundles.contains(found[i])) continue;
        for (const std::string& needed : bundles.at(found[i])) {
            if (std::ranges::find(found, needed) == found.end()) found.push_back(needed);
        }
    }
    found.erase(found.begin());
    return found;
}

std::string AssetBundleManifest::ChooseVariant(const std::string& bundleName,
                                               const std::vector<std::string>& preferred) const {
    const std::string prefix = bundleName.substr(0, bundleName.find('.')) + '.';
    std::string best = bundleName;
    auto bestRank = std::numeric_limits<std::ptrdiff_t>::max();
    for (const auto& [candidate, dependencies] : bundles) {
        if (!candidate.starts_with(prefix)) continue;
        // The rank is the position in `preferred`, so with {hd, sd} `ui.hd` gets 0 and beats
        // `ui.sd` with 1. An unlisted variant ranks 2, which still beats the plain name; on a tie
        // the first one met stays.
        const auto rank =
            std::ranges::find(preferred, candidate.substr(prefix.size())) - preferred.begin();
        if (rank < bestRank) {
            best = candidate;
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace gorath
