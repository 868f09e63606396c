#include "ui/framework/assets/AssetsDB.h"

#include "base/reflect/Fields.h"
#include "base/text/Str.h"
#include "engine/scene/Instantiate.h"

namespace gorath {

GORATH_REGISTER(AssetsDB);

Ref<AssetsDB> AssetsDB::Find() {
    if (const Ref<GameObject> holder = GameObject::Find("AssetsDB"))
        return holder->GetComponent<AssetsDB>();
    return Instantiate(Resources::Load<AssetsDB>("Vexlo/Prefabs/AssetsDB"));
}

std::string AssetsDB::PackOf(const std::string& referenceName) {
    return Str::ToLower(referenceName) + "pack";
}

}  // namespace gorath
