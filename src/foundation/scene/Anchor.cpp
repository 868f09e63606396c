#include "foundation/scene/Anchor.h"

#include "base/reflect/Fields.h"

namespace gorath {

void Anchor::Describe(Fields<Anchor>& fields) {
    fields.Base<Component>();
    fields.Add("container", &Anchor::container);
    fields.Add("localOffset", &Anchor::localOffset);
    fields.Add("runOnce", &Anchor::runOnce);
    fields.Add("_trans", &Anchor::moved);
}
GORATH_REGISTER(Anchor);

void Anchor::Start() {
    if (!moved) moved = transform();
}

void Anchor::Update() {
    if (container) {
        const Vector3 target = container->localPosition() + localOffset;
        if (moved->localPosition() != target) moved->SetLocalPosition(target);
    }
    if (runOnce) SetEnabled(false);
}

}  // namespace gorath
