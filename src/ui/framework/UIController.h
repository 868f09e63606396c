#pragma once

#include "foundation/singletons/Monoton.h"
#include "ui/framework/OtherPopUpManager.h"

namespace gorath {

/// The root of the menus' interface.
class UIController : public Monoton<UIController> {
public:
    // TODO: not built yet.
    void ClearStack(bool /*setActive*/) {}
    void SetCamerasActive(bool /*isActive*/) {}

    Ref<OtherPopUpManager> otherPopupManager;
};

}  // namespace gorath
