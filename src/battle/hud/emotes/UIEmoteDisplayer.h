#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace gorath {

class Image;
class Sprite;
class Text;
class Transform;

/// The speech bubble of one side. A new emote replaces the one that it shows.
class UIEmoteDisplayer : public Component {
public:
    static void Describe(Fields<UIEmoteDisplayer>& fields);

    void DisplaySmiley(std::shared_ptr<Sprite> sprite);
    void DisplayText(const std::string& text);

private:
    void Awake() override;
    void Reset();
    void Show(bool isSmiley);
    Task HideLater();

    float displayDuration = 2;
    Ref<Image> image;
    Ref<GameObject> smileyParent;
    Ref<Text> label;
    Ref<GameObject> textParent;
    Ref<Transform> bounceTarget;
    Ease easeIn = Ease::ExpoIn;
    Ease easeOut = Ease::ExpoIn;
    float tweenInDuration = 0.2f;
    float tweenOutDuration = 0.4f;
};

}  // namespace gorath
