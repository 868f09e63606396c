#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenConfig.h"

namespace gorath {

class Camera;
class Image;
class LayoutRect;
class Sprite;
class UIEmoteDisplayer;
class UIEmoteTextButton;

/// Offers the local player's emotes in a panel behind a toggle, and shows both players'.
class UIEmotesPanelController : public Component {
public:
    static void Describe(Fields<UIEmotesPanelController>& fields);

    /// Brings the toggle in, except in a tutorial.
    void Init();
    void OnToggleButtonClicked();
    void OnEmoteButtonClick(const UIEmoteTextButton& button);
    /// Logs an id that names no player, and shows nothing.
    void DisplayEmote(int playerID, int emoteID);
    bool HasEmote(int emoteID) const { return emoteDict.contains(emoteID); }
    /// One of the first four.
    void DisplayRandomEmote(int playerID);
    void SetCooldown();

    bool isShowing = false;

private:
    void Start() override;
    void Update() override;

    bool IsUnderPointer(const LayoutRect& rect) const;
    void Show();
    void Hide();
    void AllowClickLater();
    void RemoveToggle(float delay);

    Ref<Camera> uiCam;
    Ref<LayoutRect> frame;
    Ref<LayoutRect> toggleButton;
    Ref<Image> toggleBtnImage;
    std::shared_ptr<Sprite> toggleBtnEnabled;
    std::shared_ptr<Sprite> toggleBtnDisabled;
    Ref<UIEmoteDisplayer> localDisplayer;
    Ref<UIEmoteDisplayer> remoteDisplayer;
    /// How long the panel stays open by itself.
    float autoTimeOut = 5;
    /// The open panel's anchored position; a rectangle here is placed in two dimensions.
    Vector2 inPosition;
    Ease easeIn = Ease::BackOut;
    Ease easeOut = Ease::QuadIn;
    float easeDuration = 0.4f;

    /// The slides open and closed, made ready when the panel starts.
    TweenConfig<LayoutRect> tweenIn;
    TweenConfig<LayoutRect> tweenOut;
    std::vector<Ref<UIEmoteTextButton>> buttons;
    std::map<int, Ref<UIEmoteTextButton>> emoteDict;
    float _timeOut = 0;
    bool canClick = true;
    float emoteCooldown = 2;
    /// The cooldown that is left; negative when it is over.
    float internalCD = 0;
    int emoteCount = 0;
    int maxAllowedEmotes = 20;
};

}  // namespace gorath
