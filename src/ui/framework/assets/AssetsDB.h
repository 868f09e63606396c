#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Resources.h"

namespace gorath {

/// Finds the objects of the heroes' packs: each pack is a folder of content/packs, and an object is
/// loaded when it is first asked for. It sits on the object named "AssetsDB".
///
/// The packs are not lists held on the object: a list would load every hero's models, icons and
/// textures with the first scene that has the database, and a hero added in content would need a
/// seventh list here. A folder per pack gives the same answers by pack and object name, and an
/// object name is unique in its folder.
class AssetsDB : public Component {
public:
    /// The database of the scene, made from its template when there is none.
    static Ref<AssetsDB> Find();

    /// The pack of the hero with that reference name.
    static std::string PackOf(const std::string& referenceName);

    /// A template unless `T` says otherwise. Null for an unknown pack or object.
    template <class T = GameObject>
    Resources::Handle<T> GetAsset(const std::string& bundleName,
                                  const std::string& assetName) const {
        return Resources::Load<T>("packs/" + bundleName + "/" + assetName);
    }

private:
    void Start() override { gameObject()->KeepAcrossLoads(); }
};

}  // namespace gorath
