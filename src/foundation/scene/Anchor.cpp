/*
 * Each frame copies the container's local position plus the offset to the moved transform. With
 * the container at (1, 2, 0) and an offset of (0, 3, 0) that gives (1, 5, 0). Both positions are
 * local, so the two objects line up only if their parents share a space.
 */
#include "foundation/scene/Anchor.h"

#include "base/reflect/Fields.h"

namespace gorath {

void Anchor::Describe(Fields<Anchor>& fields) {
    fields.Base<Component>();
    fields.Add("container", &Anchor::container);
    fields.Add("localOffset", &Anchor::localOffset);
    fields.Add("runOnce", &Anchor::runOnce);
    fields.Add("_trans", &Anchor::_trans);
}
GORATH_REGISTER(Anchor);

void Anchor::Start() {
    if (!_trans) _trans = transform();
}

void Anchor::Update() {
    if (container) {
        const Vector3 target = container->localPosition() + localOffset;
        // Written only on a change, so a still container causes no transform updates.
        if (_trans->localPosition() != target) _trans->SetLocalPosition(target);
    }
    if (runOnce) SetEnabled(false);
}

}  // namespace gorath
