/*
 * Forwards pointer callbacks to events and makes sure that the object has a touch area.
 */
#include "engine/widgets/PointerListener.h"

#include "base/reflect/Fields.h"
#include "engine/scene/EnsureComponent.h"
#include "engine/widgets/TouchArea.h"

namespace gorath {

GORATH_REGISTER(PointerListener);

Ref<PointerListener> PointerListener::Of(GameObject& object) {
    TouchArea::Of(object);
    return EnsureComponent<PointerListener>(object);
}

void PointerListener::SetClick(Action<> handler) {
    // Comes first, so an empty handler leaves the click event without handlers.
    onClick.Clear();
    if (handler) onClick.Connect([handler = std::move(handler)](GameObject*) { handler(); });
}

void PointerListener::Awake() {
    // Covers listeners that were not added through Of().
    TouchArea::Of(*gameObject());
}

}  // namespace gorath
