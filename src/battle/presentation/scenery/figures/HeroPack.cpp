/*
 * Looks up a hero's assets by names built from the hero's reference name and places copies of them
 * in the scene. Hero and island share the Create step and differ in the name they ask for and in
 * how they treat a miss.
 */
#include "battle/presentation/scenery/figures/HeroPack.h"

#include <stdexcept>
#include "base/Log.h"
#include "base/text/Str.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"
#include "ui/framework/assets/AssetsDB.h"

namespace gorath {

HeroPack HeroPack::Of(int gorathID) {
    const GorathData* data = InterfaceStaticData::GetGorathData(gorathID);
    if (!data) throw std::out_of_range("There is no hero " + std::to_string(gorathID));
    return HeroPack(data->referenceName);
}

Ref<GameObject> HeroPack::CreateHero(Transform& parent) const {
    const std::string assetName = hero + "_prefab";
    const Ref<GameObject> copy = Create(assetName, parent);
    if (!copy) Log::Error(MissingText(assetName));
    return copy;
}

Ref<GameObject> HeroPack::CreateIsland(Transform& parent) const {
    // Only the island's name is lowered: a hero called "Abc" has "Abc_prefab" but "abc_island".
    const std::string assetName = Str::ToLower(hero) + "_island";
    const Ref<GameObject> copy = Create(assetName, parent);
    if (!copy) throw std::runtime_error(MissingText(assetName));
    return copy;
}

std::string HeroPack::MissingText(const std::string& assetName) const {
    return AssetsDB::PackOf(hero) + " has no " + assetName;
}

Ref<GameObject> HeroPack::Create(const std::string& assetName, Transform& parent) const {
    const auto original = AssetsDB::Find()->GetAsset(AssetsDB::PackOf(hero), assetName);
    // A miss goes back as null, so that each caller can choose between logging and throwing.
    if (!original) return nullptr;
    const Ref<GameObject> copy = Instantiate(original, &parent);
    // The copy already hangs below its parent, so these values are relative to it.
    copy->transform()->SetLocalPosition(Vector3::zero);
    copy->transform()->SetLocalScale(Vector3::one);
    return copy;
}

std::shared_ptr<Texture> HeroPack::FindTexture(std::string path) const {
    // Works on the function's own copy of the path: "a.b.c" becomes "abc". A path that is empty,
    // or made of dots alone, gives null without asking the pack.
    std::erase(path, '.');
    return path.empty() ? nullptr
                        : AssetsDB::Find()->GetAsset<Texture>(AssetsDB::PackOf(hero), path);
}

}  // namespace gorath
