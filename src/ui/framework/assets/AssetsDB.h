#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/Resources.h"

namespace gorath {

/// Finds the objects of the heroes' packs: each pack is a folder of content/packs, and an object is
/// loaded when it is first asked for. It sits on the object named "AssetsDB".
///
/// The packs are not lists held on the object: a list would load every hero's models, icons and
/// textures with the first scene that has the database, and a hero added in content would need a
/// seventh list here. A folder per pack gives the same answers by pack and object name, and an
/// object name is unique in its folder.
///
/// Names match exactly, letter case included, although content paths themselves do not: a pack is
/// its folder's name, a template its root object's name, and any other asset its file's name. The
/// downloaded bundles carry the same names, so a lookup that only happens to work here would fail
/// against them.
class AssetsDB : public Component {
public:
    /// The database of the scene, made from its template when there is none.
    static Ref<AssetsDB> Find();

    /// The pack of the hero with that reference name.
    static std::string PackOf(const std::string& referenceName);

    /// A template unless `T` says otherwise. Null for an unknown pack or object, and for names
    /// that differ from theirs only in letter case or blanks.
    template <class T = GameObject>
    Resources::Handle<T> GetAsset(const std::string& bundleName,
                                  const std::string& assetName) const {
        if (!IsStoredName(bundleName)) return nullptr;
        Resources::Handle<T> found = Resources::Load<T>("packs/" + bundleName + "/" + assetName);
        if (!found) return nullptr;
        if constexpr (std::is_base_of_v<Asset, T>) {
            return IsStoredName(assetName) ? found : nullptr;
        } else if constexpr (std::is_same_v<T, GameObject>) {
            return found->name() == assetName ? found : nullptr;
        } else {
            return found->gameObject()->name() == assetName ? found : nullptr;
        }
    }

private:
    /// Whether a folder or file could bear `name` as it stands: content keeps its paths in lower
    /// case, with underscores for blanks.
    static bool IsStoredName(const std::string& name) {
        return ContentFiles::Normalise(name) == name;
    }

    void Start() override { gameObject()->KeepAcrossLoads(); }
};

}  // namespace gorath
