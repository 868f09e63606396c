/*
 * Turns the object each frame by its rate times the frame's seconds: 90 on one axis over 0.1
 * seconds gives 9 degrees.
 */
#include "battle/presentation/scenery/render/Rotate.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(Rotate);

void Rotate::Describe(Fields<Rotate>& fields) {
    fields.Base<Component>();
    fields.Add("axis", &Rotate::axis);
}

void Rotate::Update() {
    transform()->Rotate(axis * Time::deltaTime());
}

}  // namespace gorath
