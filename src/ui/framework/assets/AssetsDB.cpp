#include "ui/framework/assets/AssetsDB.h"

#include "base/reflect/Fields.h"
#include "base/text/Str.h"
#include "engine/scene/Instantiate.h"

namespace gorath {

GORATH_REGISTER(AssetsDB);

Ref<AssetsDB> AssetsDB::Find() {
    if (const Ref<GameObject> holder = GameObject::Find("AssetsDB"))
        return holder->GetComponent<AssetsDB>();
    // A scene without one (a tool's, or a test's) would otherwise end every lookup of hero content
    // in a null database; the one made here stays for the rest of the run, as a scene's would.
    return Instantiate(Resources::Load<AssetsDB>("Vexlo/Prefabs/AssetsDB"));
}

std::string AssetsDB::PackOf(const std::string& referenceName) {
    return Str::ToLower(referenceName) + "pack";
}

}  // namespace gorath
