/*
 * Gives the spinner the layer of its parent object, which must exist when Init runs.
 */
#include "ui/framework/covers/SpinnerModule.h"

#include "base/reflect/Fields.h"
#include "foundation/ExtensionMethods.h"

namespace gorath {

GORATH_REGISTER(SpinnerModule);

void SpinnerModule::Init() {
    ExtensionMethods::SetLayerRecursively(gameObject(), gameObject()->parentObject()->layer());
}

}  // namespace gorath
