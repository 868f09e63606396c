#pragma once

#include <map>
#include <string>

#include "battle/hud/TextParams.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

class Camera;
class Canvas;
class GameSceneController;
class LayoutRect;
class Text;
class UICannonManager;
class UIDialogBoxController;
class UIEmotesPanelController;
class UIMatchMakingRatingController;
class UIOrbPanelController;
class UISpecialOrbController;
class UISurrenderButtonController;
class UIUserNameController;

/// The root of the battle's HUD. It loads with the scene, reveals its parts one after another
/// during the intro, and takes the controls away when the match ends.
class UIGameController : public Monoton<UIGameController> {
public:
    static void Describe(Fields<UIGameController>& fields);

    /// Starts loading; `isInited` tells when that is done.
    void Init();
    /// Starts the reveal, timed against the scheduled start on the match clock.
    void OnGameInit(double gameStartTime);
    void OnGameStart();
    /// Stops the reveal where it is.
    void StopInitCoroutines() { reveal.Stop(); }

    Ref<LayoutRect> GetRectTransform();
    Ref<Canvas> GetCanvas();

    const Ref<UICannonManager>& uiCannonManager() const { return _uiCannonManager; }
    /// The banner that tells the opponent has surrendered.
    const Ref<GameObject>& opponentSurrenderedGameObejct() const {
        return _opponentSurrenderedGameObejct;
    }
    /// False until the loading has finished.
    bool isInited() const { return _isInited; }

    Ref<UIOrbPanelController> orbPanelController;
    Ref<UISurrenderButtonController> surrenderButton;
    Ref<UIEmotesPanelController> emotesPanel;
    Ref<UIDialogBoxController> dialogBoxController;
    Ref<UISpecialOrbController> manaPotionButton;
    Ref<UISpecialOrbController> gorathPowerButton;
    Ref<GameObject> attemptToReconnectToPlayerScreen;

    /// Every printable character, written once so that the font has all its glyphs before play.
    static constexpr const char* fontCacheString =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
        "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~ ";

private:
    void Update() override;

    Task CoInit();
    void SetOrbTextParamsByLocale();
    Task CoGameInit(double gameStartTime);
    void InitParts();
    void ShowPlayers();
    /// False when a tutorial hides both.
    bool ShowSpecialOrbs();
    void OnGameEnd();
    Task CoGameEnd();

    Ref<UICannonManager> _uiCannonManager;
    Ref<GameObject> _opponentSurrenderedGameObejct;
    bool _isInited = false;
    Ref<Text> textAiIndicator;
    Ref<Text> textAttemptToReconnectToPlayer;
    Ref<UIUserNameController> localUsername;
    Ref<UIUserNameController> remoteUsername;
    Ref<UIMatchMakingRatingController> localMatchMakingRating;
    Ref<UIMatchMakingRatingController> remoteMatchMakingRating;
    Ref<Camera> uiCamera;

    std::map<std::string, TextParams> textLocaleParams;
    Ref<LayoutRect> _rectTransform;
    Ref<Canvas> _canvas;
    Ref<GameSceneController> gsc;
    TaskHandle reveal;
};

}  // namespace gorath
