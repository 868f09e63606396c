#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenConfig.h"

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
    /// The bubble's own place in the HUD, found when it is created; its scale is what pops in and
    /// out. The bubble is placed by its transform and needs no layout rectangle of its own.
    Ref<Transform> rt;
    Ref<Image> image;
    Ref<GameObject> smileyParent;
    Ref<Text> label;
    Ref<GameObject> textParent;
    Ref<Transform> bounceTarget;
    Ease easeIn = Ease::ExpoIn;
    Ease easeOut = Ease::ExpoIn;
    float tweenInDuration = 0.2f;
    float tweenOutDuration = 0.4f;
    /// The pop to full size and the shrink to nothing, made ready when the bubble is created.
    TweenConfig<Transform> cfgIn;
    TweenConfig<Transform> cfgOut;
};

}  // namespace gorath
