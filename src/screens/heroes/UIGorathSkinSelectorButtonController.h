#pragma once

#include <memory>

#include "base/Action.h"
#include "engine/scene/Component.h"

namespace gorath {

class SpriteWidget;
class Widget;
struct GorathData;
struct GorathSkinData;

/// One skin of the centred hero under the carousel: its portrait, a frame when it is the skin
/// shown, and a check mark when the player owns it (a bright one for the hero's chosen skin).
class UIGorathSkinSelectorButtonController : public Component {
public:
    static void Describe(Fields<UIGorathSkinSelectorButtonController>& fields);

    using Clicked = Action<int, const GorathData&, const std::shared_ptr<GorathSkinData>&>;

    /// Starts invisible; `FadeIn` shows it.
    void Init(int buttonIndex, const GorathData& gorathData,
              std::shared_ptr<GorathSkinData> skinData, bool selected);
    void ToggleSelection(bool toggleBool, bool animated);
    /// The check mark follows what the player owns and has chosen.
    void UpdateAvailabilityState();
    void FadeIn(float delay);
    /// `destroy` first takes the button out of its row, so that the row closes up at once.
    void FadeOut(float delay, bool destroy);
    void OnClick();
    /// The end of a fade that takes the button away.
    void OnFadeOutComplete();

    Clicked OnButtonClicked;
    Ref<Transform> frameParentTransform;
    Ref<SpriteWidget> gorathSprite;
    Ref<SpriteWidget> selectedFrameSprite;
    Ref<SpriteWidget> spriteCheckmarkBackground;
    Ref<SpriteWidget> spriteCheckmark;

    int buttonIndex = 0;
    const GorathData* gorathData = nullptr;
    std::shared_ptr<GorathSkinData> skinData;

private:
    void Awake() override;
    void OnDestroy() override;
    Ref<Widget> root() const;
};

}  // namespace gorath
