#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Text;

/// Darkens the whole screen, and says what is being waited for.
class UIFadePanelController : public Component {
public:
    static void Describe(Fields<UIFadePanelController>& fields);

    void Fade(float alpha, float duration, bool disableText);

private:
    void Update() override;

    Ref<Text> text;
};

}  // namespace gorath
