/*
 * Lets a tester line up changes to the player's profile with buttons, and turns them into requests
 * only when the popup closes. ShowFor sets the starting state, OnButton changes the pending values
 * through Step and redraws the labels, and OnClose picks one route by comparing the state at
 * closing with the one at showing. The language and the three switches take effect as soon as they
 * are pressed, so closing only has to find out whether the menus must be rebuilt for them. Init
 * has to run before the first showing, because it wires the buttons and switches.
 */
#include "devtools/cheats/MetaTestPopup.h"

#include <algorithm>
#include <utility>

#include "app/GameManager.h"
#include "app/LoadSceneController.h"
#include "backend/diagnostics/Console2.h"
#include "base/reflect/Fields.h"
#include "devtools/BackendTestUIScript.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerListener.h"
#include "foundation/flow/ActionQueue.h"
#include "gamedata/InterfaceStaticData.h"
#include "platform/notifications/NotificationsManager.h"
#include "platform/sdk/GamesPlatformSdk.h"
#include "platform/sdk/Platform.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

namespace {

// Steps run from 0 up to and including this count, so 5 tutorial matches give six possible steps.
int TutorialCount() {
    return static_cast<int>(InterfaceStaticData::tutorialMatches().size());
}

// Gives the live model by reference, so each redraw reads the profile's present values. Model must
// be set by then, as it is dereferenced without a check.
LocalPlayer& Player() {
    return *GameManager::PlayerProfile().Model;
}

/// Adds without passing the largest amount.
int CappedSum(long long a, long long b) {
    // Both operands are widened to 64 bits, so the sum cannot overflow before it is clamped:
    // 2147483647 + 1000 makes 2147484647 and comes out as 2147483647. The lower bound turns a
    // negative sum such as 20 - 50 into 0.
    return static_cast<int>(std::clamp(a + b, 0LL, 2147483647LL));
}

}  // namespace

// Ties each widget reference to a string key equal to its member name. No method of this class
// assigns these references, and Init and ShowFor dereference them, so they must be filled through
// this table first. The pending amounts and the snapshots are left out because they belong to a
// single showing.
void MetaTestPopup::Describe(Fields<MetaTestPopup>& fields) {
    fields.Base<FrontScreenPopup>();
    fields.Add("_lblSkillLevel", &MetaTestPopup::_lblSkillLevel);
    fields.Add("_lblBattlePoints", &MetaTestPopup::_lblBattlePoints);
    fields.Add("_lblSkinTokens", &MetaTestPopup::_lblSkinTokens);
    fields.Add("_lblGold", &MetaTestPopup::_lblGold);
    fields.Add("_lblBattlePointsBoosters", &MetaTestPopup::_lblBattlePointsBoosters);
    fields.Add("_lblXPBoosters", &MetaTestPopup::_lblXPBoosters);
    fields.Add("_lblTutorial", &MetaTestPopup::_lblTutorial);
    fields.Add("_lblLanguage", &MetaTestPopup::_lblLanguage);
    fields.Add("_btnLanguage", &MetaTestPopup::_btnLanguage);
    fields.Add("_btnIncreaseSkillLevel", &MetaTestPopup::_btnIncreaseSkillLevel);
    fields.Add("_btnDecreaseSkillLevel", &MetaTestPopup::_btnDecreaseSkillLevel);
    fields.Add("_btnMaxSkillLevel", &MetaTestPopup::_btnMaxSkillLevel);
    fields.Add("_btnIncreaseBattlePoints", &MetaTestPopup::_btnIncreaseBattlePoints);
    fields.Add("_btnDecreaseBattlePoints", &MetaTestPopup::_btnDecreaseBattlePoints);
    fields.Add("_btnIncreaseSkinTokens", &MetaTestPopup::_btnIncreaseSkinTokens);
    fields.Add("_btnDecreaseSkinTokens", &MetaTestPopup::_btnDecreaseSkinTokens);
    fields.Add("_btnIncreaseTutorial", &MetaTestPopup::_btnIncreaseTutorial);
    fields.Add("_btnDecreaseTutorial", &MetaTestPopup::_btnDecreaseTutorial);
    fields.Add("_btnMaxTutorial", &MetaTestPopup::_btnMaxTutorial);
    fields.Add("_btnMinTutorial", &MetaTestPopup::_btnMinTutorial);
    fields.Add("_btnIncreaseXpBoosters", &MetaTestPopup::_btnIncreaseXpBoosters);
    fields.Add("_btnDecreaseXpBoosters", &MetaTestPopup::_btnDecreaseXpBoosters);
    fields.Add("_btnIncreaseBattlePointBoosters", &MetaTestPopup::_btnIncreaseBattlePointBoosters);
    fields.Add("_btnDecreaseBattlePointBoosters", &MetaTestPopup::_btnDecreaseBattlePointBoosters);
    fields.Add("_googlePlayLogOutButton", &MetaTestPopup::_googlePlayLogOutButton);
    fields.Add("_ClearUnfinishedPruchases", &MetaTestPopup::_ClearUnfinishedPruchases);
    fields.Add("ingame_Console", &MetaTestPopup::ingame_Console);
    fields.Add("backend_Test", &MetaTestPopup::backend_Test);
    fields.Add("enableGibberish_slider", &MetaTestPopup::enableGibberish_slider);
    fields.Add("_btnIncreaseGold", &MetaTestPopup::_btnIncreaseGold);
    fields.Add("_btnDecreaseGold", &MetaTestPopup::_btnDecreaseGold);
    fields.Add("_btnSchedulePushNotifications", &MetaTestPopup::_btnSchedulePushNotifications);
    fields.Add("_btnTestWebRequest", &MetaTestPopup::_btnTestWebRequest);
}
GORATH_REGISTER(MetaTestPopup);

void MetaTestPopup::Init() {
    FrontScreenPopup::Init();
    for (const Ref<GameObject>& button : {_btnLanguage,
                                          _btnIncreaseSkillLevel,
                                          _btnDecreaseSkillLevel,
                                          _btnMaxSkillLevel,
                                          _btnIncreaseBattlePoints,
                                          _btnDecreaseBattlePoints,
                                          _btnIncreaseSkinTokens,
                                          _btnDecreaseSkinTokens,
                                          _btnIncreaseTutorial,
                                          _btnDecreaseTutorial,
                                          _btnMaxTutorial,
                                          _btnMinTutorial,
                                          _btnIncreaseXpBoosters,
                                          _btnDecreaseXpBoosters,
                                          _btnIncreaseBattlePointBoosters,
                                          _btnDecreaseBattlePointBoosters,
                                          _googlePlayLogOutButton,
                                          _ClearUnfinishedPruchases,
                                          _btnIncreaseGold,
                                          _btnDecreaseGold,
                                          _btnSchedulePushNotifications,
                                          _btnTestWebRequest}) {
        // One handler serves all these buttons and tells them apart by the object it is given. The
        // reference is dereferenced here, so a button that is listed but not bound would fail at
        // this point.
        PointerListener::Of(*button)->onClick.Connect(this, [this](GameObject* b) { OnButton(b); });
    }
    // Switches go through WireSwitch because a press flips a tick instead of changing a pending
    // amount. The console and the test window are looked up at each press, and when one is missing
    // only the tick changes.
    WireSwitch(ingame_Console, [](bool on) {
        if (const Ref<Console2> console = UIController::instance()->console) console->show = on;
    });
    WireSwitch(backend_Test, [](bool on) {
        if (const Ref<BackendTestUIScript> window = UIController::instance()->backendTest)
            window->show = on;
    });
    WireSwitch(enableGibberish_slider, [](bool on) { Strings::SetGibberish(on); });
}

void MetaTestPopup::ShowFor(Action<> celebrateAction) {
    // Closing decides what is sent, so it is this popup's own hide action.
    PopupWithCloseButton::Show([this](Action<> close) { OnClose(std::move(close)); }, false,
                               ModalState::ModalBlock);
    // These four start from 0 at each showing, so what an earlier closing left unsent in them is
    // not sent by a later one.
    LevelToAdd = battlePointsAmountToAdd = skinTokensAmountToAdd = goldAmountToAdd = 0;
    celebrate = std::move(celebrateAction);
    // OnClose compares against this value and oldLanguage, so both must be stored before a press
    // can change the mode or the language. tutorialStep starts at the profile's own step, which
    // makes an untouched step count as no change.
    Gibberish = Strings::Gibberish();
    tutorialStep = CurrentTutorialStep();
    oldLanguage = Strings::Language();
    RefreshLabels();

    const Ref<Console2> console = UIController::instance()->console;
    const Ref<BackendTestUIScript> window = UIController::instance()->backendTest;
    // The ticks are set from the actual state at each showing, as the console or the window may
    // have changed since the last one. A missing console or window reads as off.
    SetSwitch(ingame_Console, console && console->show);
    SetSwitch(backend_Test, window && window->show);
    SetSwitch(enableGibberish_slider, Strings::Gibberish());
    // The platform is tested first, so the games SDK is not asked for its sign-in state anywhere
    // but on Android.
    _googlePlayLogOutButton->SetActive(Platform::current() == RuntimePlatform::Android &&
                                       GamesPlatformSdk::instance().isSignedIn());
}

MetaTestPopup::Queued MetaTestPopup::queued() const {
    // Designated initializers must follow the order in which Queued declares its members, so a new
    // member has to take the same place in both. The tutorial step is the step aimed for, while
    // the other values are amounts to add.
    return {.levels = LevelToAdd,
            .gold = goldAmountToAdd,
            .skinTokens = skinTokensAmountToAdd,
            .battlePoints = battlePointsAmountToAdd,
            .xpBoosters = XpBoostersToAdd,
            .battlePointBoosters = BattlePointBoostersToAdd,
            .tutorialStep = tutorialStep};
}

// Finds the pressed button by comparing object identity. The amount buttons only change pending
// values, which can still be taken back before closing; the language, log-out, purchase and
// notification buttons act at once.
void MetaTestPopup::OnButton(GameObject* button) {
    const int tutorials = TutorialCount();
    if (button == _btnLanguage.get())
        NextLanguage();
    else if (button == _btnIncreaseTutorial.get())
        Step(tutorialStep, 1, tutorials);
    else if (button == _btnDecreaseTutorial.get())
        Step(tutorialStep, -1, tutorials);
    else if (button == _btnMaxTutorial.get())
        tutorialStep = tutorials;
    else if (button == _btnMinTutorial.get())
        tutorialStep = 0;
    else if (button == _btnIncreaseSkillLevel.get())
        Step(LevelToAdd, 1, HighestLevelToAdd());
    else if (button == _btnDecreaseSkillLevel.get())
        Step(LevelToAdd, -1, HighestLevelToAdd());
    else if (button == _btnMaxSkillLevel.get())
        LevelToAdd = HighestLevelToAdd();
    else if (button == _btnIncreaseBattlePoints.get())
        Step(battlePointsAmountToAdd, 1);
    else if (button == _btnDecreaseBattlePoints.get())
        Step(battlePointsAmountToAdd, -1);
    else if (button == _btnIncreaseSkinTokens.get())
        Step(skinTokensAmountToAdd, 50);
    else if (button == _btnDecreaseSkinTokens.get())
        Step(skinTokensAmountToAdd, -50);
    else if (button == _btnIncreaseGold.get())
        Step(goldAmountToAdd, 1000);
    else if (button == _btnDecreaseGold.get())
        Step(goldAmountToAdd, -1000);
    else if (button == _btnIncreaseXpBoosters.get())
        Step(XpBoostersToAdd, 1);
    else if (button == _btnDecreaseXpBoosters.get())
        Step(XpBoostersToAdd, -1);
    else if (button == _btnIncreaseBattlePointBoosters.get())
        Step(BattlePointBoostersToAdd, 1);
    else if (button == _btnDecreaseBattlePointBoosters.get())
        Step(BattlePointBoostersToAdd, -1);
    else if (button == _googlePlayLogOutButton.get()) {
        GameManager::PlayerProfile().LogOutOfGooglePlayGames();
        // Hidden straight away, since the sign-in state is otherwise read only when the popup is
        // shown.
        _googlePlayLogOutButton->SetActive(false);
    } else if (button == _ClearUnfinishedPruchases.get()) {
        GameManager::PlayerProfile().ClearUnfinishedPurchasesFromDisk();
    } else if (button == _btnSchedulePushNotifications.get()) {
        NotificationsManager::ScheduleLocalNotification(
            DateTime::Now().AddSeconds(5), "TestNotification", "This is a test local notification",
            MaxAmount);
    }
    // Redrawn after any press, so a branch only has to change its value and need not know which
    // label shows it.
    RefreshLabels();
}

// Moves a pending amount by a signed step and keeps it between 0 and the limit, so grants can be
// queued but nothing can be taken from the player. With 20 queued, a step of -50 leaves 0.
void MetaTestPopup::Step(int& amount, int by, int highest) {
    // std::clamp needs its upper bound to be no lower than its lower one, so a negative limit is
    // raised to 0 first.
    amount = std::clamp(CappedSum(amount, by), 0, std::max(highest, 0));
}

// Clamped because the profile may hold more matches than the static data lists: a stored 7 with 5
// matches counts as step 5. OnClose uses this same clamped value, so such a profile is not taken
// for a changed step.
int MetaTestPopup::CurrentTutorialStep() const {
    return std::clamp(Player().TutorialMatches, 0, TutorialCount());
}

int MetaTestPopup::HighestLevelToAdd() const {
    const auto& track = GameManager::PlayerProfile().GameData()->Levels;
    if (track.empty()) return 0;
    // The last entry of the track is taken as the highest level. If that is 49 and the player is
    // at 10, 39 can be added, which the label shows as 11 + 39 = 50. A player at or past the end
    // gets 0.
    return std::max(0, track.back().level - Player().levels.at(ExperienceType::Normal).level);
}

void MetaTestPopup::NextLanguage() {
    const auto& all = Strings::languages();
    const auto current = std::ranges::find(all, Strings::Language());
    // A current language that is not in the list has no successor, so the language stays as it is.
    if (current == all.end()) return;
    // Wraps from the last language to the first. With three languages, three presses return to the
    // starting one, and closing then sees no change.
    const auto next = current + 1 == all.end() ? all.begin() : current + 1;
    Strings::SetLanguage(*next);
}

void MetaTestPopup::RefreshLabels() {
    const LocalPlayer& player = Player();
    const auto show = [](const Ref<Label>& label, long long base, int added) {
        // The base is a long long, so a large balance plus a large queued amount is shown in full
        // instead of overflowing an int.
        label->text = std::to_string(base + added);
    };
    // Levels count from 0, and players read them from 1.
    show(_lblSkillLevel, player.levels.at(ExperienceType::Normal).level + 1LL, LevelToAdd);
    show(_lblGold, player.currency.at(GameCurrencyConstants::Gold), goldAmountToAdd);
    show(_lblSkinTokens, player.currency.at(GameCurrencyConstants::Token), skinTokensAmountToAdd);
    show(_lblBattlePoints, player.BattlePoints, battlePointsAmountToAdd);
    show(_lblXPBoosters, player.Consumables.at(ConsumableConstants::ExperienceBoost),
         XpBoostersToAdd);
    show(_lblBattlePointsBoosters, player.Consumables.at(ConsumableConstants::BattlePointBoost),
         BattlePointBoostersToAdd);
    // The step is shown by itself, not added to a base, because it already is the target value.
    _lblTutorial->text = std::to_string(tutorialStep);
    _lblLanguage->text = Strings::Language().prefix;
}

void MetaTestPopup::SetSwitch(const Ref<GameObject>& toggle, bool on) const {
    toggle->transform()->Find("Box/Tick")->gameObject()->SetActive(on);
}

// The tick's active flag is the only record of the switch's state: a press flips it, then hands
// the new value to the action. SetSwitch writes the same object, so both depend on the "Box/Tick"
// path in the toggle.
void MetaTestPopup::WireSwitch(const Ref<GameObject>& toggle, Action<bool> apply) const {
    PointerListener::Of(*toggle)->SetClick([toggle, apply = std::move(apply)] {
        const Ref<GameObject> tick = toggle->transform()->Find("Box/Tick")->gameObject();
        tick->SetActive(!tick->activeSelf());
        apply(tick->activeSelf());
    });
}

// Only one route runs. With 2000 gold queued and the language changed, the menus are rebuilt and
// the gold is not sent. Values are compared, not presses, so switching gibberish on and off again
// leads to no rebuild.
void MetaTestPopup::OnClose(Action<> close) {
    if (!(Strings::Language() == oldLanguage) || Strings::Gibberish() != Gibberish) {
        RestartMenus(std::move(close));
    } else if (tutorialStep != CurrentTutorialStep()) {
        SendTutorialStep(std::move(close));
    } else {
        SendAmounts(std::move(close));
    }
}

Ref<LoadSceneController> MetaTestPopup::StartUp() {
    // Once the menus are up, the start-up rests inactive in its scene.
    const auto found = FindComponents<LoadSceneController>(true);
    return found.empty() ? nullptr : found.front();
}

void MetaTestPopup::RestartMenus(Action<> close) {
    // What was queued stays unsent; the amounts that start at 0 on showing are cleared then.
    close();
    // The callback captures nothing from the popup, which has already been told to close. The
    // uncover action must be passed on or called on both branches, or the fade would stay over the
    // screen.
    UIController::instance()->otherPopupManager->FadeUI(0.5f, [](Action<> uncover) {
        if (const Ref<LoadSceneController> start = StartUp()) {
            start->FinishGame(std::move(uncover));
        } else {
            uncover();
        }
    });
}

void MetaTestPopup::SendTutorialStep(Action<> close) {
    close();
    OtherPopUpManager& popups = *UIController::instance()->otherPopupManager;
    popups.ActivateBlocker(true, true, true);
    // The popup is closed before the answer arrives, so the callback captures nothing from it and
    // finds the popup manager again. Queued amounts are not sent on this route.
    GameManager::PlayerProfile().SetCheatTutorialStep(
        tutorialStep, [](const DownloadResult& result, const auto&) {
            // Lifted before the result is examined, so a failed request does not leave the screen
            // blocked. Only success resets the data.
            UIController::instance()->otherPopupManager->ActivateBlocker(false);
            result.Validate({.success = [] {
                if (const Ref<LoadSceneController> start = StartUp()) start->ResetData();
            }});
        });
}

// Turns each amount that is not zero into one queued request and runs them one after another. With
// 3 levels and 2000 gold pending, AddCheatLevel(3) goes first, and its callback starts
// GetCheatGold(2000).
void MetaTestPopup::SendAmounts(Action<> close) {
    LocalPlayerManager& profile = GameManager::PlayerProfile();
    using Grant = void (LocalPlayerManager::*)(int, PlayerCallback);
    ActionQueue queue;
    const auto add = [&](int MetaTestPopup::* amount, Grant grant) {
        if (this->*amount == 0) return;
        // The action runs after this function may have returned, so the member pointer and the
        // grant are captured by value. Retain keeps the popup alive until the callback has written
        // to it.
        queue.AddAction([this, amount, grant, &profile, self = Retain(this)](Action<> next) {
            (profile.*grant)(this->*amount,
                             [this, amount, next, self](const DownloadResult&, const auto&) {
                                 // Cleared before the next request starts, so a grant that has
                                 // been answered is not queued again by a later closing.
                                 this->*amount = 0;
                                 next();
                             });
        });
    };
    add(&MetaTestPopup::LevelToAdd, &LocalPlayerManager::AddCheatLevel);
    add(&MetaTestPopup::skinTokensAmountToAdd, &LocalPlayerManager::GetCheatSkinTokens);
    add(&MetaTestPopup::goldAmountToAdd, &LocalPlayerManager::GetCheatGold);
    add(&MetaTestPopup::battlePointsAmountToAdd, &LocalPlayerManager::GetCheatBattlePoints);
    add(&MetaTestPopup::XpBoostersToAdd, &LocalPlayerManager::GetCheatXpBooster);
    add(&MetaTestPopup::BattlePointBoostersToAdd, &LocalPlayerManager::GetCheatBattlePointBooster);

    OtherPopUpManager& popups = *UIController::instance()->otherPopupManager;
    // Raised before the queue starts, since the final step lowers it and must not come first.
    popups.ActivateBlocker(true, true, true);
    // Unlike the other two routes, this one closes the popup last, after the blocker is down and
    // the celebration has been started.
    queue.RunSequentially([this, close = std::move(close), self = Retain(this)] {
        UIController::instance()->otherPopupManager->ActivateBlocker(false);
        if (celebrate) celebrate();
        close();
    });
}

}  // namespace gorath
