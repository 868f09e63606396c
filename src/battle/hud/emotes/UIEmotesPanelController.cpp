/*
 * Slides a panel of emotes in and out, sends the emote that is picked, and shows emotes in the
 * bubble of the local or the other player. Start gathers the buttons by id and Init then wires
 * them, so Init has to come after Start. A pick goes out through the network controller, while
 * DisplayEmote is a separate entrance that turns a player id and an emote id into a bubble. Two
 * locks hold the toggle back: canClick after a click on it, and internalCD after an emote.
 */
#include "battle/hud/emotes/UIEmotesPanelController.h"

#include <string>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/hud/emotes/UIEmoteDisplayer.h"
#include "battle/hud/emotes/UIEmoteTextButton.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/players/PlayerNetworkController.h"
#include "battle/match/results/DataLogger.h"
#include "battle/match/session/InGameEvents.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScreenPlane.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "tutorial/CoreGameTutorialController.h"

namespace gorath {
namespace {

// Added to inPosition, whereas toggleOffScreen is a position in itself.
constexpr Vector2 closedOffset{-750, 0};
constexpr Vector2 toggleOffScreen{-400, 0};

}  // namespace

void UIEmotesPanelController::Describe(Fields<UIEmotesPanelController>& fields) {
    fields.Base<Component>();
    fields.Operation("OnToggleButtonClicked", &UIEmotesPanelController::OnToggleButtonClicked);
    fields.Add("uiCam", &UIEmotesPanelController::uiCam);
    fields.Add("frame", &UIEmotesPanelController::frame);
    fields.Add("toggleButton", &UIEmotesPanelController::toggleButton);
    fields.Add("toggleBtnEnabled", &UIEmotesPanelController::toggleBtnEnabled);
    fields.Add("toggleBtnDisabled", &UIEmotesPanelController::toggleBtnDisabled);
    fields.Add("localDisplayer", &UIEmotesPanelController::localDisplayer);
    fields.Add("remoteDisplayer", &UIEmotesPanelController::remoteDisplayer);
    fields.Add("autoTimeOut", &UIEmotesPanelController::autoTimeOut);
    fields.Add("inPosition", &UIEmotesPanelController::inPosition);
    fields.Add("easeIn", &UIEmotesPanelController::easeIn);
    fields.Add("easeOut", &UIEmotesPanelController::easeOut);
    fields.Add("easeDuration", &UIEmotesPanelController::easeDuration);
}
GORATH_REGISTER(UIEmotesPanelController);

void UIEmotesPanelController::Start() {
    _timeOut = autoTimeOut;
    tweenIn = TweenConfig<LayoutRect>(
        [to = inPosition, ease = easeIn](auto& tween) { tween.AnchoredPosition(to).Eased(ease); });
    tweenOut =
        TweenConfig<LayoutRect>([to = inPosition + closedOffset, ease = easeOut](auto& tween) {
            tween.AnchoredPosition(to).Eased(ease);
        });
    frame->SetAnchoredPosition(inPosition + closedOffset);
    buttons = GetComponentsInChildren<UIEmoteTextButton>();
    // If two buttons share an id, the later one replaces the earlier here, and Init gives only the
    // survivor a callback.
    for (const auto& button : buttons) emoteDict[button->id] = button;
    toggleBtnImage = toggleButton->GetComponent<Image>();
    // Without the battle tuning (a bare HUD) the panel keeps its fields' own values.
    if (InterfaceStaticData::isReady()) {
        const auto& settings = *InterfaceStaticData::gameSettings();
        emoteCooldown = settings.coolDownBetweenEmotes;
        maxAllowedEmotes = settings.maxAllowedEmotesPerMatch;
        // The toggle starts out locked for one cooldown, which Update counts down.
        SetCooldown();
    }
}

void UIEmotesPanelController::Init() {
    // In a tutorial the buttons get no callback and the toggle stays where the layout put it.
    if (CoreGameTutorialController::instance()->isTutorial()) return;
    for (const auto& [id, button] : emoteDict)
        button->Init([this](const UIEmoteTextButton& clicked) { OnEmoteButtonClick(clicked); });
    Tween::On(toggleButton, 0.2f)
        .AnchoredPosition({0, toggleButton->anchoredPosition().y})
        .Eased(Ease::ExpoOut);
    InGameEvents::OnGameOver().Connect(this, [this](const auto&) { RemoveToggle(4); });
}

void UIEmotesPanelController::Update() {
    if (isShowing) {
        _timeOut -= Time::deltaTime();
        // A press on the toggle does not count as outside: it would close the panel here, and the
        // toggle's own click would then find it closed and open it again.
        const bool isPressOutside =
            Input::pointerDown() && !IsUnderPointer(*frame) && !IsUnderPointer(*toggleButton);
        if (_timeOut <= 0 || isPressOutside) Hide();
    }
    // Zero still counts as running. With 0.01 s left and a frame of 0.016 s the value falls to
    // -0.006, the enabled sprite is set in that same pass, and this block then rests until
    // SetCooldown.
    if (internalCD >= 0) {
        internalCD -= Time::deltaTime();
        toggleBtnImage->sprite = internalCD < 0 ? toggleBtnEnabled : toggleBtnDisabled;
    }
}

bool UIEmotesPanelController::IsUnderPointer(const LayoutRect& rect) const {
    const auto point =
        ScreenPointToLocalOnPlane(*rect.transform(), Input::pointerPosition(), uiCam);
    // A pointer that has no point on the rectangle's plane counts as not being over it.
    return point && rect.rect().Contains(*point);
}

void UIEmotesPanelController::OnToggleButtonClicked() {
    if (!canClick || internalCD >= 0) return;
    if (isShowing) {
        Hide();
    } else {
        Show();
    }
    // Stays locked until the call that Show or Hide has just scheduled unlocks it, easeDuration
    // later.
    canClick = false;
}

void UIEmotesPanelController::Show() {
    _timeOut = autoTimeOut;
    isShowing = true;
    Tween::KillAll(frame);
    tweenIn.Run(frame, easeDuration);
    AllowClickLater();
}

void UIEmotesPanelController::Hide() {
    isShowing = false;
    Tween::KillAll(frame);
    // Closing takes half the opening time, 0.2 s by default, but a toggle that was clicked stays
    // locked for the full 0.4 s.
    tweenOut.Run(frame, easeDuration * 0.5f);
    AllowClickLater();
}

void UIEmotesPanelController::AllowClickLater() {
    // Drops an unlock still pending from an earlier slide. If the toggle opens the panel at 0 s
    // and a press outside closes it at 0.3 s, the toggle unlocks at 0.7 s, not at 0.4 s.
    CancelCalls();
    CallLater("AllowClick", easeDuration, [this] { canClick = true; });
}

void UIEmotesPanelController::RemoveToggle(float delay) {
    Tween::On(toggleButton, 0.2f).AnchoredPosition(toggleOffScreen).Delay(delay);
}

void UIEmotesPanelController::SetCooldown() {
    internalCD = emoteCooldown;
}

void UIEmotesPanelController::OnEmoteButtonClick(const UIEmoteTextButton& button) {
    // A button can still be hit while the panel slides away, and a second emote sent then would
    // pass the cooldown by.
    if (!isShowing) return;
    PlayerNetworkController::instance()->SendEmote(button.id,
                                                   PlayerManager::GetLocalPlayer()->playerID());
    SetCooldown();
    toggleBtnImage->sprite = toggleBtnDisabled;
    if (++emoteCount > maxAllowedEmotes) RemoveToggle(0);
    // Clears isShowing, which is what turns away a further hit during the slide.
    Hide();
}

void UIEmotesPanelController::DisplayEmote(int playerID, int emoteID) {
    const Ref<PlayerController> sender = PlayerManager::GetPlayer(playerID);
    // An id of nobody (a stale or faulty message) would otherwise count as the opponent's and
    // put words in its bubble; the lookup has logged it, and nothing more is done.
    if (!sender) return;
    const bool isLocal = sender == PlayerManager::GetLocalPlayer();
    DataLogger::instance()->LogEmoteEvent(emoteID, playerID);
    // Before the opponent has announced itself there is nobody to answer.
    const bool hasOpponent =
        PlayerManager::instance()->playerList.size() == PlayerManager::playersPerMatch;
    if (isLocal && hasOpponent && sender->opponent()->isAI()) InGameEvents::EmoteReceived(emoteID);

    // By now the emote has been logged and an AI opponent told of it, so an unknown emote id only
    // leaves the bubble unchanged.
    const auto found = emoteDict.find(emoteID);
    if (found == emoteDict.end())
        return Log::Error("Emote ID mismatch. Tried to get emote with ID: " +
                          std::to_string(emoteID));
    const UIEmoteTextButton& button = *found->second;
    UIEmoteDisplayer& bubble = isLocal ? *localDisplayer : *remoteDisplayer;
    if (button.isSmiley) {
        bubble.DisplaySmiley(button.image->sprite);
    } else {
        bubble.DisplayText(button.label->text);
    }
}

// Picks an id from 0 to 3, so buttons with those ids have to exist. The emote is shown here but
// not sent.
void UIEmotesPanelController::DisplayRandomEmote(int playerID) {
    DisplayEmote(playerID, Random::Range(0, 4));
}

}  // namespace gorath
