/*
 * Registers the hero id and leaves out the looked-up `gorathData` pointer.
 */
#include "gamedata/heroes/GorathReference.h"

namespace gorath {

void GorathReference::Describe(Fields<GorathReference>& fields) {
    fields.Add("gorathID", &GorathReference::gorathID).Names("hero");
}

}  // namespace gorath
