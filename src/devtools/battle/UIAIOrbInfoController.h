#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace gorath {

class GameSceneController;
class Text;

/// A text of the battle HUD kept for what the computer opponent decides. Nothing writes to it yet,
/// so it stays empty.
class UIAIOrbInfoController : public Component {
public:
    static void Describe(Fields<UIAIOrbInfoController>& fields);

    Ref<Text> textField;
    bool isActive = false;
    std::string aiInfoString;

private:
    void Awake() override;

    Ref<GameSceneController> gsc;
};

}  // namespace gorath
