/*
 * Marks its game object on waking, so that scene loads keep it.
 */
#include "ui/framework/root/EventSystemController.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(EventSystemController);

void EventSystemController::Awake() {
    gameObject()->KeepAcrossLoads();
}

}  // namespace gorath
