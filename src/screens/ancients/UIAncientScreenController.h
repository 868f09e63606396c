#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/SpriteWidget.h"
#include "screens/ancients/AncientDoorPlan.h"
#include "screens/ancients/UIAncientScreenParts.h"
#include "ui/framework/root/UIScreen.h"

namespace gorath {

struct AncientUnitSelection;

/// Between the play button and a match while the ancient units are being introduced: three doors
/// with an ancient behind each, the reveal of the one unlocked now, a select button under each open
/// door and, when nothing is being revealed, a countdown into the match.
class UIAncientScreenController : public UIScreen {
public:
    static constexpr float countdownSeconds = 9;

    static void Describe(Fields<UIAncientScreenController>& fields);

    void Init() override;
    using UIModule::Show;
    void Show(Action<> callback) override;

    void StartFlow(Action<> callback);
    void CoInit(Action<> callback);
    void SpawnButtonsRegular(float interval, Action<> callback);
    void CoInitForTutorial(Action<> callback);
    void SpawnButtonsForTutorial(float interval, int unitInFocus);
    void ShowProgressBarDuringTutorial(bool isEnabled);
    void SpawnNormalButton(int id);
    void BuyButtonClicked(UIAncientScreenBuyButtonController* btn);
    void PurchaseButtonClicked(UIAncientScreenBuyButtonController* btn);
    void ContinueClickedWithAnimatedSelection(std::shared_ptr<AncientUnit> chosen);
    void ContinueClicked();
    void Proceed();
    void SetClickableButtons(bool clickable);
    void FadeUp(float duration);

    std::vector<Ref<UIAncientDoorController>> doors;
    std::vector<Ref<GameObject>> buttonContainers;
    Ref<Button> continueButton;
    float buttonSpawnInterval = 0.1f;
    Ref<UIAncientScreenBuyButtonController> buyButtonPrefab;
    Ref<Widget> fadeSprite;
    Ref<UIAncientScreenCam> worldCameraController;
    std::vector<Ref<UIAncientScreenBuyButtonController>> buttons;
    std::vector<Ref<UIAncientDoorController>> doorsLoading;
    std::shared_ptr<AncientUnit> _selectedAncient;
    std::string _ancientUnitToMark;
    std::array<bool, AncientDoorPlan::doorCount> _buttonsSetToNormal{};
    std::vector<std::shared_ptr<AncientUnit>> ancientUnits;
    bool _shouldUpdateProgressBar = false;
    float _totalLoadingTime = 0;
    float _timeLeftGameStart = 0;
    Ref<Label> progressBarTimerLabel;
    Ref<ProgressBar> progressBar;

private:
    void Update() override;
    Task CoInitAfterAFrame(Action<> callback);
    /// The chosen door's glow, then the match after a pause.
    void SelectionAnimationAndContinue(std::shared_ptr<AncientUnit> chosen);
    void InitDoor(int index, bool open, bool wait);
    /// Calls `then` once every door in `doorsLoading` has its model in place.
    void WaitForDoors(Action<> then);
    void SpawnButton(int container, int index);
    void SetBarShown(bool shown);

    Action<bool> spawning;
    bool isLeaving = false;
};

}  // namespace gorath
