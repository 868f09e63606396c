/*
 * Registers the component type with the reflection layer, and nothing more.
 */
#include "foundation/singletons/DummyBehaviour.h"

#include "base/reflect/Fields.h"

namespace gorath {

GORATH_REGISTER(DummyBehaviour);

}  // namespace gorath
