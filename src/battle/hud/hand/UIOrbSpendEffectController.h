#pragma once

#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class Text;

/// The mana that an orb cost, floating up from where it was dropped.
class UIOrbSpendEffectController : public Component {
public:
    static void Describe(Fields<UIOrbSpendEffectController>& fields);

    void Show(Vector3 position, Vector3 uiOffset, int amount);

private:
    Ref<Text> textAmount;
};

}  // namespace gorath
