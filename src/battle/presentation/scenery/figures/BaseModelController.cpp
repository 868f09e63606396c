/*
 * Paints the local or the remote player's colour into the mesh parts below this object.
 */
#include "battle/presentation/scenery/figures/BaseModelController.h"

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/config/Globals.h"

namespace gorath {

void BaseModelController::Describe(Fields<BaseModelController>& fields) {
    fields.Base<Component>();
    fields.Add("model", &BaseModelController::model);
}

void BaseModelController::PaintForSide(bool isLocal) {
    const Color color = isLocal ? Globals::playerColorLocal : Globals::playerColorRemote;
    for (MeshRenderer* part : GetComponentsInChildren<MeshRenderer>(true)) {
        // Parts whose material lacks the property are left alone. The question goes to the shared
        // material, so material() is called only on parts that will be painted.
        if (part->sharedMaterial()->HasProperty("_SideColor")) {
            part->material()->SetColor("_SideColor", color);
        }
    }
}

}  // namespace gorath
