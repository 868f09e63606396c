/*
 * Writes one fixed queue number to the material of the object's renderer, once: within `Start`, or
 * through a delayed call.
 */
#include "battle/presentation/scenery/render/SetMaterialRenderQueue.h"

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(SetMaterialRenderQueue);

void SetMaterialRenderQueue::Describe(Fields<SetMaterialRenderQueue>& fields) {
    fields.Base<Component>();
    fields.Add("renderQueue", &SetMaterialRenderQueue::renderQueue);
    fields.Add("delay", &SetMaterialRenderQueue::delay);
}

void SetMaterialRenderQueue::Start() {
    // The renderer is looked up when this runs, so a delayed call acts on the material in use by
    // then.
    const auto apply = [this] {
        GetComponent<Renderer>()->material()->SetRenderQueue(renderQueue);
    };
    // A delay of zero or less writes before `Start` returns.
    if (delay > 0) {
        CallLater("Apply", delay, apply);
    } else {
        apply();
    }
}

}  // namespace gorath
