/*
 * Passes each frame's unscaled time step to whoever is connected to its event, through one
 * component on the UI controller's object, which must therefore exist first.
 */
#include "foundation/timers/StaticUpdater.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Time.h"
#include "foundation/ExtensionMethods.h"
#include "ui/framework/UIController.h"

namespace gorath {

GORATH_REGISTER(StaticUpdater);

Ref<StaticUpdater> StaticUpdater::instance() {
    return ExtensionMethods::GetOrAddComponent<StaticUpdater>(
        UIController::instance()->gameObject());
}

void StaticUpdater::Update() {
    OnUpdate(Time::unscaledDeltaTime());
}

}  // namespace gorath
