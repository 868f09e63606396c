#pragma once

#include <string>

#include "base/Action.h"
#include "foundation/text/Strings.h"
#include "ui/framework/popups/FrontScreenPopup.h"

namespace gorath {

class Label;
class LoadSceneController;

/// The testers' popup of the main menu. It queues grants to the profile and sends them when it
/// closes; a change of language or of the gibberish mode rebuilds the menus instead, and a change
/// of the tutorial step sends only that.
class MetaTestPopup : public FrontScreenPopup {
public:
    static void Describe(Fields<MetaTestPopup>& fields);

    void Init() override;
    /// `celebrate` runs the main menu's celebration once the grants have been sent. It has a name
    /// of its own because every module already has a virtual `Show` of this form, which this one
    /// calls: under that name it would take over the module's plain showing.
    void ShowFor(Action<> celebrate);

    /// What closing will send, for the owner and for tests.
    struct Queued {
        int levels = 0, gold = 0, skinTokens = 0, battlePoints = 0, xpBoosters = 0,
            battlePointBoosters = 0, tutorialStep = 0;
    };
    Queued queued() const;

private:
    void OnButton(GameObject* button);
    void Step(int& amount, int by, int highest = MaxAmount);
    void RefreshLabels();
    void SetSwitch(const Ref<GameObject>& toggle, bool on) const;
    void WireSwitch(const Ref<GameObject>& toggle, Action<bool> apply) const;

    int CurrentTutorialStep() const;
    int HighestLevelToAdd() const;
    void NextLanguage();

    /// Decides, in this order: rebuild the menus, send the tutorial step, or send the amounts.
    void OnClose(Action<> close);
    /// Rebuilds the menus behind a fade, dropping whatever was queued.
    void RestartMenus(Action<> close);
    /// The start-up that can run again, if there is one.
    static Ref<LoadSceneController> StartUp();
    void SendTutorialStep(Action<> close);
    void SendAmounts(Action<> close);

    static constexpr int MaxAmount = 2147483647;

    Ref<Label> _lblSkillLevel, _lblBattlePoints, _lblSkinTokens, _lblGold, _lblBattlePointsBoosters,
        _lblXPBoosters, _lblTutorial, _lblLanguage;
    Ref<GameObject> _btnLanguage, _btnIncreaseSkillLevel, _btnDecreaseSkillLevel, _btnMaxSkillLevel,
        _btnIncreaseBattlePoints, _btnDecreaseBattlePoints, _btnIncreaseSkinTokens,
        _btnDecreaseSkinTokens, _btnIncreaseTutorial, _btnDecreaseTutorial, _btnMaxTutorial,
        _btnMinTutorial, _btnIncreaseXpBoosters, _btnDecreaseXpBoosters,
        _btnIncreaseBattlePointBoosters, _btnDecreaseBattlePointBoosters, _googlePlayLogOutButton,
        _ClearUnfinishedPruchases;
    Ref<GameObject> ingame_Console, backend_Test, enableGibberish_slider;
    Ref<GameObject> _btnIncreaseGold, _btnDecreaseGold, _btnSchedulePushNotifications,
        _btnTestWebRequest;

    int battlePointsAmountToAdd = 0;
    int skinTokensAmountToAdd = 0;
    int LevelToAdd = 0;
    int XpBoostersToAdd = 0;
    int BattlePointBoostersToAdd = 0;
    int tutorialStep = 0;
    int goldAmountToAdd = 0;
    bool Gibberish = false;
    Strings::StringsLanguage oldLanguage;
    Action<> celebrate;
};

}  // namespace gorath
