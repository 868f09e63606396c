#pragma once

#include <memory>
#include <vector>

#include "foundation/singletons/Monoton.h"

namespace gorath {

class Material;
class PlayerController;

struct MaterialsHolder {
    static void Describe(Fields<MaterialsHolder>& fields);

    int ID = 0;
    /// The local player's, then the remote player's.
    std::vector<std::shared_ptr<Material>> mats{2};
};

/// Finds the material that a unit wears on its owner's side.
class MaterialManager : public Monoton<MaterialManager> {
public:
    static void Describe(Fields<MaterialManager>& fields);

    /// Null, and an error, for a unit that it does not know.
    std::shared_ptr<Material> GetUnitMaterial(const PlayerController& owner, int unitID) const;
    /// The materials come ready with the template, so there is nothing to wait for.
    Task PrepareMaterials();

private:
    std::vector<MaterialsHolder> materials;
};

}  // namespace gorath
