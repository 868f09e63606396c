/*
 * Ties an untyped object to the function that destroys it.
 */
#include "base/SharedBox.h"

namespace gorath {

std::shared_ptr<void> AdoptBox(void* object, void (*destroy)(void*)) {
    return {object, destroy};
}

}  // namespace gorath
