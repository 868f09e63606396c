#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Label;

/// A village's hit number that is made of widgets.
class UIVillageHitMarkerController : public Component {
public:
    static void Describe(Fields<UIVillageHitMarkerController>& fields);

    void Init();
    void Activate(int number);
    void Hide();

private:
    Ref<Label> label;
};

}  // namespace gorath
