/*
 * Follows the render queue of a target widget's draw call and copies it, shifted by one, to the
 * materials of the renderers gathered at the start. Every fixed step works the number out again,
 * but materials are written only when it differs from the last one.
 */
#include "battle/presentation/scenery/render/RenderQueueModifier.h"

#include "base/reflect/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Widget.h"

namespace gorath {

GORATH_REGISTER(RenderQueueModifier);

void RenderQueueModifier::Describe(Fields<RenderQueueModifier>& fields) {
    fields.Base<Component>();
    fields.Add("m_target", &RenderQueueModifier::m_target);
    fields.Add("m_type", &RenderQueueModifier::m_type);
}

void RenderQueueModifier::Start() {
    // Gathered once, so renderers added below the object later are not moved.
    _renderers = GetComponentsInChildren<Renderer>();
}

void RenderQueueModifier::FixedUpdate() {
    if (!m_target || !m_target->drawCall) return;
    // With the widget's call at 3000, `FRONT` gives 3001 and `BACK` gives 2999.
    const int queue = m_target->drawCall->renderQueue + (m_type == RenderType::FRONT ? 1 : -1);
    if (queue == _lastQueue) return;
    _lastQueue = queue;
    for (Renderer* renderer : _renderers) renderer->material()->SetRenderQueue(queue);
}

}  // namespace gorath
