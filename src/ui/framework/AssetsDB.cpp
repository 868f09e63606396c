/*
 * Loads a pack's object by a path joined from both names: "a" and "b" give packs/a/b.
 */
#include "ui/framework/AssetsDB.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Resources.h"

namespace gorath {

GORATH_REGISTER(AssetsDB);

Ref<GameObject> AssetsDB::GetAsset(const std::string& bundleName,
                                   const std::string& assetName) const {
    return Resources::Load<GameObject>("packs/" + bundleName + "/" + assetName);
}

}  // namespace gorath
