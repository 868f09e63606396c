#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Image;
class Text;

/// Darkens the whole screen, and says what is being waited for.
class UIFadePanelController : public Component {
public:
    static void Describe(Fields<UIFadePanelController>& fields);

    void Fade(float alpha, float duration, bool disableText);

private:
    // Our canvas has no layout groups that could move the panel, so there is nothing to tell it to
    // leave alone: the panel covers the screen through its own anchors.
    void Awake() override;
    void Update() override;

    Ref<Image> image;
    Ref<Text> text;
};

}  // namespace gorath
