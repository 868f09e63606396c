/*
 * Looks up unit materials by ID in a list filled from the template, and picks one by whether the
 * owner is the local player.
 */
#include "battle/presentation/scenery/render/MaterialManager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "engine/render/Material.h"

namespace gorath {

GORATH_REGISTER(MaterialManager);

void MaterialManager::Describe(Fields<MaterialManager>& fields) {
    fields.Base<Component>();
    fields.Add("materials", &MaterialManager::materials);
}

Task MaterialManager::PrepareMaterials() {
    // Completes at once, so callers can await it like any other task.
    co_return;
}

void MaterialsHolder::Describe(Fields<MaterialsHolder>& fields) {
    fields.Add("ID", &MaterialsHolder::ID);
    fields.Add("mats", &MaterialsHolder::mats);
}

std::shared_ptr<Material> MaterialManager::GetUnitMaterial(const PlayerController& owner,
                                                           int unitID) const {
    const auto holder = std::ranges::find(materials, unitID, &MaterialsHolder::ID);
    // Entry 0 is for the local player and 1 for anyone else; `at` throws if a holder lists too
    // few. Should two holders share an ID, the first one wins.
    if (holder != materials.end()) return holder->mats.at(owner.isLocalPlayer() ? 0 : 1);
    Log::Error("Unit tried asking me for a material with an unknown ID: " + std::to_string(unitID));
    return nullptr;
}

}  // namespace gorath
