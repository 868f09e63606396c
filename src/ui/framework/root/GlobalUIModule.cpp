/*
 * Extends `Hide` so that a module, once switched off, leaves its borrower for `hideParent`;
 * without one it stays where it is.
 */
#include "ui/framework/root/GlobalUIModule.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"

namespace gorath {

void GlobalUIModule::Describe(Fields<GlobalUIModule>& fields) {
    fields.Base<UIModule>();
}
GORATH_REGISTER(GlobalUIModule);

void GlobalUIModule::Hide() {
    UIModule::Hide();
    if (hideParent) transform()->SetParent(hideParent, false);
}

}  // namespace gorath
