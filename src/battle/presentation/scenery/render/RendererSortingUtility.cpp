/*
 * Keeps a sorting layer and order and writes both to the renderer on the same object. Waking and
 * both setters end in the same write, so a value set directly on the renderer lasts only until the
 * next one.
 */
#include "battle/presentation/scenery/render/RendererSortingUtility.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/render/Renderer.h"

namespace gorath {

GORATH_REGISTER(RendererSortingUtility);

void RendererSortingUtility::Describe(Fields<RendererSortingUtility>& fields) {
    fields.Base<Component>();
    fields.Add("sortingLayer", &RendererSortingUtility::sortingLayer);
    fields.Add("sortingOrder", &RendererSortingUtility::sortingOrder);
}

void RendererSortingUtility::SetSortingLayer(std::string layer) {
    sortingLayer = std::move(layer);
    Apply();
}

void RendererSortingUtility::SetSortingOrder(int order) {
    sortingOrder = order;
    Apply();
}

void RendererSortingUtility::Apply() {
    // Looked up on every call, so a setter does not depend on `Awake` having run. The object
    // itself must carry a renderer.
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    renderer->sortingLayerName = sortingLayer;
    renderer->sortingOrder = sortingOrder;
}

}  // namespace gorath
