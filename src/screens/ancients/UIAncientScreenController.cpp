/*
 * Runs the screen of doors from its opening to the push of LobbyScreen. Show collects the units,
 * and StartFlow waits for the design data and picks the regular or the tutorial path. Both paths
 * hand units to doors and go through WaitForDoors before the black cover clears. After that a
 * unit's button, the continue button or the end of the countdown leads to Proceed, which lets only
 * the first of them through. Doors, button containers and units share one index, so the three
 * lists must stay in the same order.
 */
#include "screens/ancients/UIAncientScreenController.h"

#include <string>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "gamedata/StaticDataManager.h"
#include "gamedata/units/AncientUnit.h"
#include "screens/lobby/LobbyScreen.h"
#include "service/model/AncientUnitSelection.h"
#include "service/model/LocalPlayer.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {
namespace {

constexpr float fadeUpSeconds = 0.4f;
// Counted from the moment the cover starts to clear, so the 0.4 s fade is over before the focus
// door begins to burst.
constexpr float revealLeadSeconds = 0.8f;
constexpr float barFadeSeconds = 0.3f;
constexpr float selectionSeconds = 1.8f;
constexpr float leaveFadeSeconds = 0.5f;
constexpr float buttonScaleSeconds = 0.08f;
constexpr int ancientAudio = 21;

const MainMenuAudio& Sounds() {
    return GorathAudioManager::GetMainMenuAudio();
}

OtherPopUpManager& Popups() {
    return *UIController::instance()->otherPopupManager;
}

const TutorialManager& Tutorial() {
    return GameManager::TutorialManager();
}

/// The same ancient unit: copies of a design record share its unit definition.
bool SameUnit(const AncientUnit& one, const AncientUnit& other) {
    return one.unitData == other.unitData;
}

}  // namespace

void UIAncientScreenController::Describe(Fields<UIAncientScreenController>& fields) {
    fields.Base<UIScreen>();
    fields.Add("doors", &UIAncientScreenController::doors);
    fields.Add("buttonContainers", &UIAncientScreenController::buttonContainers);
    fields.Add("continueButton", &UIAncientScreenController::continueButton);
    fields.Add("buttonSpawnInterval", &UIAncientScreenController::buttonSpawnInterval);
    fields.Add("buyButtonPrefab", &UIAncientScreenController::buyButtonPrefab);
    fields.Add("fadeSprite", &UIAncientScreenController::fadeSprite);
    fields.Add("worldCameraController", &UIAncientScreenController::worldCameraController);
    fields.Add("progressBarTimerLabel", &UIAncientScreenController::progressBarTimerLabel);
    fields.Add("progressBar", &UIAncientScreenController::progressBar);
}
GORATH_REGISTER(UIAncientScreenController);

// The cover starts enabled and fully black, which hides the doors while their models load. FadeUp
// takes it away again.
void UIAncientScreenController::Init() {
    if (continueButton) continueButton->onClick.Connect(this, [this] { ContinueClicked(); });
    if (!fadeSprite) return;
    fadeSprite->SetEnabled(true);
    fadeSprite->color = Color{0, 0, 0, 1};
}

// The unit list is rebuilt at each showing; entries kept from an earlier one would shift the
// indices against the doors. The caller's callback is passed along and runs only once the doors
// are ready.
void UIAncientScreenController::Show(Action<> callback) {
    Screen::SetNeverSleeps(true);
    Sounds().menuMusic.Stop(1);
    Sounds().LoadingMusic.Play();
    ancientUnits.clear();
    for (const AncientUnit& unit : Tutorial().GetAllAncientUnitIds()) {
        // A unit missing from the design data leaves its door without a model.
        ancientUnits.push_back(unit.unitData->ID >= 0 ? std::make_shared<AncientUnit>(unit)
                                                      : nullptr);
    }
    UIScreen::Show([this, callback] { StartFlow(callback); });
}

// The profile is read only after the design data has loaded. The regular path needs both marks:
// with TutorialCompleted set but the AncientUnitUnlock_3 tip unseen, the player still gets
// CoInitForTutorial.
void UIAncientScreenController::StartFlow(Action<> callback) {
    ExtensionMethods::DelayUntilCondition(
        this, [] { return StaticDataManager::isLoaded(); },
        [this, callback] {
            const LocalPlayer& player = *GameManager::PlayerProfile().Model;
            if (player.TutorialCompleted && player.TipsSeen.contains("AncientUnitUnlock_3")) {
                CoInit(callback);
            } else {
                CoInitForTutorial(callback);
            }
        });
}

// An index past the doors, or an empty slot, is skipped. An index past the units gives the door a
// null unit, and such a door settles at once. It may still be listed for waiting, because its
// doneLoading flag is read later.
void UIAncientScreenController::InitDoor(int index, bool open, bool wait) {
    if (index >= std::ssize(doors) || !doors[index]) return;
    const std::shared_ptr<AncientUnit> unit =
        index < std::ssize(ancientUnits) ? ancientUnits[index] : nullptr;
    doors[index]->Init(unit, open);
    if (wait) doorsLoading.push_back(doors[index]);
}

void UIAncientScreenController::WaitForDoors(Action<> then) {
    ExtensionMethods::DelayUntilCondition(
        this,
        [this] {
            // Doors that are gone are dropped along with the finished ones, since they could never
            // set their flag and would keep the screen under its cover. With nothing listed the
            // first check already passes.
            std::erase_if(doorsLoading, [](const Ref<UIAncientDoorController>& door) {
                return !door || door->doneLoading;
            });
            return doorsLoading.empty();
        },
        std::move(then));
}

void UIAncientScreenController::CoInit(Action<> callback) {
    StartTask(CoInitAfterAFrame(std::move(callback)));
}

Task UIAncientScreenController::CoInitAfterAFrame(Action<> callback) {
    co_await NextFrame();
    // Going by their use, _totalLoadingTime is the time still to run and falls in Update, while
    // _timeLeftGameStart keeps the full 9 s as the bar's divisor. Both must be set before the
    // countdown is switched on.
    _totalLoadingTime = _timeLeftGameStart = countdownSeconds;
    for (int i = 0; i < std::ssize(doors); ++i) InitDoor(i, true, true);
    SpawnButtonsRegular(buttonSpawnInterval, std::move(callback));
}

// Brings in one button per container, then starts the countdown. With three containers and an
// interval of 0.1 s, buttons come at 0, 0.1 and 0.2 s; the step with i = 3, at 0.3 s, finds no
// container and switches the countdown on.
void UIAncientScreenController::SpawnButtonsRegular(float interval, Action<> callback) {
    WaitForDoors([this, interval, callback] {
        SafeInvoke(callback);
        if (worldCameraController) worldCameraController->TweenInCamera();
        FadeUp(fadeUpSeconds);
        // Only the pending wait holds the step, so a screen that goes mid-way frees it.
        const auto next = std::make_shared<Action<int>>();
        *next = [this, interval, weak = std::weak_ptr(next)](int i) {
            if (i >= std::ssize(buttonContainers)) {
                _shouldUpdateProgressBar = true;
                // An empty handle tells PurchaseButtonClicked that no further button is pending.
                spawning = {};
                return;
            }
            SpawnButton(i, i);
            spawning = ExtensionMethods::Delay(this, interval,
                                               [next = weak.lock(), i] { (*next)(i + 1); });
        };
        (*next)(0);
    });
}

void UIAncientScreenController::CoInitForTutorial(Action<> callback) {
    const AncientDoorPlan plan = PlanAncientDoors(
        GameManager::PlayerProfile().Model->TutorialCompleted,
        GameManager::PlayerProfile().Model->TipsSeen,
        [](const std::string& tip) { return Tutorial().ShouldShowTutorialElement(tip); });
    _ancientUnitToMark = plan.tipToMark;
    // With a door to reveal and no countdown at once, this hides the bar, its time and the
    // continue button. With neither, they are left as they stand.
    if (plan.numberToUnlock >= 0 || plan.countdownAtOnce) {
        ShowProgressBarDuringTutorial(plan.countdownAtOnce);
    }
    // These buttons need not wait for the doors, as SpawnButton takes its unit from ancientUnits,
    // which Show has filled. The flag kept here makes a later click on such a button count as an
    // ordinary choice.
    for (int i = 0; i < AncientDoorPlan::doorCount; ++i) {
        _buttonsSetToNormal[i] = plan.normalButtons[i];
        if (plan.normalButtons[i]) SpawnNormalButton(i);
    }
    for (int i = 0; i < AncientDoorPlan::doorCount; ++i) {
        // An untouched door gets no unit here, so it cannot match the chosen one later.
        if (plan.doors[i] == AncientDoorPlan::Door::Untouched) continue;
        // Doors opened earlier in the tutorial are not waited for.
        InitDoor(i, plan.doors[i] == AncientDoorPlan::Door::Open, plan.numberToUnlock >= 0);
    }
    const int focus = plan.numberToUnlock;
    WaitForDoors([this, focus, callback] {
        if (worldCameraController) worldCameraController->TweenInCamera();
        FadeUp(fadeUpSeconds);
        if (focus >= 0) SpawnButtonsForTutorial(buttonSpawnInterval, focus);
        SafeInvoke(callback);
    });
}

// Three nested waits. For door 2 at an interval of 0.1 s: 0.8 s of lead, 5 s for the reveal, then
// 2 * 0.1 = 0.2 s before the button, 6 s in all. A missing door counts as a reveal of 0 s, so the
// button still comes.
void UIAncientScreenController::SpawnButtonsForTutorial(float interval, int unitInFocus) {
    ExtensionMethods::Delay(this, revealLeadSeconds, [this, interval, unitInFocus] {
        const float reveal = unitInFocus < std::ssize(doors) && doors[unitInFocus]
                                 ? doors[unitInFocus]->ExplodeAndReveal()
                                 : 0;
        ExtensionMethods::Delay(this, reveal, [this, interval, unitInFocus] {
            // The button's wait is set in the same pass, so it does not depend on the popup being
            // closed. The tip is recorded on closing, which means a popup left open does not count
            // as seen.
            if (Tutorial().ShouldShowTutorialElement("AncientUnitsUnlock")) {
                Popups().CreateTutorialAncientUnitUnlockPopup(
                    Strings::Get("TUTORIAL_ANCIENT_UNIT_UNLOCK_TITLE"),
                    Strings::Get("TUTORIAL_ANCIENT_UNIT_UNLOCK_TEXT"),
                    Strings::Get("TUTORIAL_ANCIENT_UNIT_UNLOCK_CLOSE_TEXT"), [](Action<> close) {
                        GameManager::PlayerProfile().AddSeenTip("AncientUnitsUnlock");
                        SafeInvoke(close);
                    });
            }
            // Only the focus door gets a button, at its turn among the containers: each container,
            // with a button or without, takes one interval.
            if (unitInFocus >= std::ssize(buttonContainers)) return;
            ExtensionMethods::Delay(this, static_cast<float>(unitInFocus) * interval,
                                    [this, unitInFocus] { SpawnButton(unitInFocus, unitInFocus); });
        });
    });
}

void UIAncientScreenController::SetBarShown(bool shown) {
    if (progressBar) progressBar->gameObject()->SetActive(shown);
    if (progressBarTimerLabel) progressBarTimerLabel->gameObject()->SetActive(shown);
}

// Refills the countdown in both cases, but it runs only when the bar is shown.
void UIAncientScreenController::ShowProgressBarDuringTutorial(bool isEnabled) {
    _totalLoadingTime = _timeLeftGameStart = countdownSeconds;
    SetBarShown(isEnabled);
    if (continueButton) continueButton->gameObject()->SetActive(isEnabled);
    _shouldUpdateProgressBar = isEnabled;
}

void UIAncientScreenController::SpawnNormalButton(int id) {
    SpawnButton(id, id);
}

// A container past the end makes no button. The button starts at 1.5 times its size and shrinks to
// 1 in 0.08 s; the BackOut easing takes it slightly below 1 before it settles.
void UIAncientScreenController::SpawnButton(int container, int index) {
    if (!buyButtonPrefab || container >= std::ssize(buttonContainers)) return;
    const Ref<GameObject> made = Instantiate(buyButtonPrefab->gameObject().get(),
                                             buttonContainers[container]->transform().get());
    made->SetActive(true);
    made->transform()->SetLocalScale(Vector3::one * 1.5f);
    made->transform()->SetLocalPosition({});
    const Ref<UIAncientScreenBuyButtonController> button =
        made->GetComponent<UIAncientScreenBuyButtonController>();
    const std::shared_ptr<AncientUnit> unit =
        index < std::ssize(ancientUnits) ? ancientUnits[index] : nullptr;
    button->Init(unit, index,
                 [this](UIAncientScreenBuyButtonController* btn) { BuyButtonClicked(btn); });
    // The button is the face below the name, not the root.
    if (const Ref<Button> face = made->GetComponentInChildren<Button>()) {
        face->onClick.Connect(button.get(), [raw = button.get()] { raw->OnClick(); });
    }
    buttons.push_back(button);
    Tween::On(made->transform(), buttonScaleSeconds).LocalScale(Vector3::one).Eased(Ease::BackOut);
}

void UIAncientScreenController::Update() {
    if (!_shouldUpdateProgressBar) return;
    _totalLoadingTime -= Time::deltaTime();
    if (_totalLoadingTime <= 0) {
        // Cleared before Proceed, so the countdown ends only once. A click on a unit would have
        // stopped it, so the selection goes out empty here.
        _shouldUpdateProgressBar = false;
        Proceed();
        return;
    }
    if (progressBar) {
        // This works out to the time left over the full time: with 4.5 of 9 s left, 1 - 4.5 / 9 =
        // 0.5. The bar drains towards 0.
        progressBar->SetValue(1 - (_timeLeftGameStart - _totalLoadingTime) / _timeLeftGameStart);
    }
    // Reduces to the time left plus 1, cut to a whole number: 8.9 s gives 9 and 0.2 s gives 1.
    // Zero is never shown, because the branch above returns first.
    const int n =
        static_cast<int>(_timeLeftGameStart - (_timeLeftGameStart - _totalLoadingTime - 1));
    if (progressBarTimerLabel) {
        progressBarTimerLabel->text = (n <= 9 ? "0:0" : "0:") + std::to_string(n);
    }
}

void UIAncientScreenController::BuyButtonClicked(UIAncientScreenBuyButtonController* btn) {
    PurchaseButtonClicked(btn);
}

void UIAncientScreenController::PurchaseButtonClicked(UIAncientScreenBuyButtonController* btn) {
    // Once the countdown has run out the screen is already on its way to the match with the choice
    // it had; a late click must not start a second selection under the fade.
    if (!btn || isLeaving) return;
    Sounds().uiButtonSelect.Play();
    // Pending spawns are dealt with before the buttons are disabled, because SetClickableButtons
    // reaches only those already made.
    if (spawning) {
        spawning(false);
        spawning = {};
    }
    SetClickableButtons(false);
    _shouldUpdateProgressBar = false;

    const AncientUnit current = Tutorial().GetAncientUnitIdForCurrentMatch();
    // Both branches end with the same unit chosen, since the delayed step below sets it again. The
    // test decides about the tip: only the current match's unit, under a button not marked normal,
    // records _ancientUnitToMark as seen.
    const bool ordinary = !btn->ancientUnit || !SameUnit(current, *btn->ancientUnit) ||
                          (btn->index >= 0 && btn->index < AncientDoorPlan::doorCount &&
                           _buttonsSetToNormal[btn->index]);
    if (ordinary) {
        _selectedAncient = btn->ancientUnit;
    } else if (!_ancientUnitToMark.empty()) {
        GameManager::PlayerProfile().AddSeenTip(_ancientUnitToMark);
        _ancientUnitToMark.clear();
    }
    // Doors and buttons share the pointers in ancientUnits, so comparing pointers is enough. The
    // extra test for a unit keeps a button without one from matching a door without one.
    for (const Ref<UIAncientDoorController>& door : doors) {
        if (door) door->OnPurchaseComplete(door->unit && door->unit == btn->ancientUnit);
    }
    for (const Ref<UIAncientScreenBuyButtonController>& button : buttons) {
        button->OnPurchaseComplete(false);
        if (const Ref<TouchArea> collider =
                button->gameObject()->GetComponentInChildren<TouchArea>())
            collider->SetEnabled(false);
    }
    if (continueButton) continueButton->gameObject()->SetActive(false);
    const std::shared_ptr<AncientUnit> chosen = btn->ancientUnit;
    // The unit is held through the wait, not the button. Halfway through, f is 0.5 and the bar and
    // its time are at half alpha.
    ExtensionMethods::Delay(
        this, barFadeSeconds,
        [this, chosen] {
            _selectedAncient = chosen;
            ContinueClickedWithAnimatedSelection(chosen);
        },
        [this](float f) {
            if (progressBar) {
                if (const Ref<Widget> bar = progressBar->GetComponent<Widget>())
                    bar->SetAlpha(1 - f);
            }
            // The stopped time goes with its bar, so that no count is left standing.
            if (progressBarTimerLabel) progressBarTimerLabel->SetAlpha(1 - f);
        });
}

void UIAncientScreenController::ContinueClickedWithAnimatedSelection(
    std::shared_ptr<AncientUnit> chosen) {
    SelectionAnimationAndContinue(std::move(chosen));
}

void UIAncientScreenController::SelectionAnimationAndContinue(std::shared_ptr<AncientUnit> chosen) {
    GorathAudioManager::GetUnitAudio(ancientAudio).enterBattleField.Play();
    _shouldUpdateProgressBar = false;
    for (const Ref<UIAncientDoorController>& door : doors) {
        if (door && door->unit && door->unit == chosen) door->ShowSelectionAnimation();
    }
    // With the 0.3 s bar fade before it, the screen starts to leave 2.1 s after the click.
    ExtensionMethods::Delay(this, selectionSeconds, [this] { Proceed(); });
}

void UIAncientScreenController::ContinueClicked() {
    _shouldUpdateProgressBar = false;
    Proceed();
}

void UIAncientScreenController::Proceed() {
    // The countdown, the continue button and a finished selection all end here; without this flag
    // two of them close together would push LobbyScreen twice.
    if (isLeaving) return;
    isLeaving = true;
    Sounds().uiButtonMain.Play();
    Popups().ActivateBlocker(true, false, false);
    AncientUnitSelection selection;
    if (_selectedAncient) selection.unit = _selectedAncient;
    // The handlers hold a copy of the selection and not this screen, so they do not need it to
    // exist when they run. The cover is lifted before the match is started.
    Popups().FadeUI(leaveFadeSeconds, [selection](const Action<>& uncover) {
        UIController::instance()->screenManager->PushScreen<LobbyScreen>(
            [selection, uncover](LobbyScreen* lobby) {
                SafeInvoke(uncover);
                lobby->StartGame(selection);
            });
    });
}

void UIAncientScreenController::SetClickableButtons(bool clickable) {
    for (const Ref<UIAncientScreenBuyButtonController>& button : buttons) {
        button->SetClickable(clickable);
    }
}

void UIAncientScreenController::FadeUp(float duration) {
    if (!fadeSprite) return;
    // Shared, because the count must carry over from frame to frame after this call has returned.
    // With ten even frames the alpha goes 0.9, 0.7, 0.4, 0, so the cover is clear on the fourth.
    auto alpha = std::make_shared<float>(1.0f);
    fadeSprite->SetAlpha(1);
    // The alpha falls by the running fraction each frame, so the cover clears well before the end.
    ExtensionMethods::Delay(
        this, duration, [this] { fadeSprite->SetEnabled(false); },
        [this, alpha](float t) {
            *alpha -= t;
            // The floor keeps the frames after that from passing a negative alpha.
            fadeSprite->SetAlpha(std::max(0.0f, *alpha));
        });
}

}  // namespace gorath
