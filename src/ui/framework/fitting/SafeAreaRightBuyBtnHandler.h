#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class PositionTween;

/// Shows a side panel's buy button only while the panel is out.
class SafeAreaRightBuyBtnHandler : public Component {
public:
    static void Describe(Fields<SafeAreaRightBuyBtnHandler>& fields);

    Ref<GameObject> buyButton;

private:
    void Start() override;
    void Update() override;

    Ref<PositionTween> tp;
};

}  // namespace gorath
