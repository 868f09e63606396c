// gorath-drive popups: the general popups and covers, opened as the game opens them.

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>

#include "app/GameManager.h"
#include "drive/Command.h"
#include "drive/Options.h"
#include "drive/Stage.h"
#include "drive/gallery/ContactSheet.h"
#include "engine/host/SteppedHost.h"
#include "engine/widgets/Button.h"
#include "foundation/storage/SaveGame.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"
#include "service/model/DailyChallenge.h"
#include "service/rewards/RewardBranch.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/splashes/FancySpinningBackground.h"
#include "ui/framework/splashes/UiSplash.h"

namespace gorath::drive {
namespace {

constexpr auto gold = GameCurrencyConstants::Gold;
// These long texts show how a popup wraps, shrinks or cuts what does not fit; openers that pass
// short texts show the usual look.
constexpr const char* longTitle = "A title that goes on for rather too long";
constexpr const char* longAnswer = "Yes, I really am quite sure";
constexpr const char* longMessage =
    "The messenger set out across the bridges at dawn, but the wind took his hat, then his map and "
    "at last the message itself. Nothing has been lost: your gold, your tokens and your heroes are "
    "where you left them. Check your connection, wait a little and send him out again.";

// Looks the manager up on each call and dereferences it at once, so a UIController must exist. The
// openers meet this because they run only after ShootPopups has built its Stage.
OtherPopUpManager& popups() {
    return *UIController::instance()->otherPopupManager;
}

void OfferPack() {
    Product product;
    // The pack pays out 1200 gold, more than the 350 the popup is opened with. The price is passed
    // as ready text beside the product, so no shop has to be asked for it.
    product.goldPayout = 1200;
    popups().CreateNotEnoughPopup(350, gold, {product, {.localizedPriceWithCurrency = "$4.99"}}, {},
                                  {});
}

/// As a claim of three prizes, each grown by the name bonus, announces them: the longest note.
void SlideIn() {
    RewardBranch reward;
    reward.Add(std::make_shared<CurrencyRewardItem>(gold, 152));
    reward.Add(std::make_shared<ConsumableRewardItem>(ConsumableConstants::ManaCharge, 4));
    reward.Add(std::make_shared<ConsumableRewardItem>(ConsumableConstants::PowerCharge, 4));
    UIController::instance()->slideInsManager->CreateDailyChallengeSlideIn(reward);
}

void WaitBehindBlocker() {
    // The empty title shows how the popup looks without one. The blocker is switched on after the
    // popup is open, and both are up when the picture is taken.
    popups().CreateOkPopUp("", "A message without a title.", "OK");
    popups().ActivateBlocker(true);
}

// The position in this list is the number that --from counts: 0 is the quit popup, 7 is OfferPack
// and 10 the fade. An entry put in the middle shifts the numbers after it. The callbacks are left
// empty or do nothing, since a picture needs no answer from the popup.
const Action<> openers[] = {
    [] { popups().CreateQuitPopUp(); },
    [] { popups().CreateNotificationsPopup({}, {}); },
    [] { popups().CreateConfirmSkipTutorialPopUp({}, {}); },
    [] { popups().CreateUpdateTheAppPopUp({}); },
    [] { popups().CreateErrorPopUp(longTitle, longMessage, "OK", {}, "Error code: 1042"); },
    [] { popups().CreateConfirmationPopUp(longTitle, longMessage, longAnswer, "No", {}, {}); },
    [] { popups().CreateConfirmPurchase("a golden box", 900, gold, {}, {}); },
    OfferPack,
    SlideIn,
    WaitBehindBlocker,
    [] { popups().FadeUI(0.2f, [](Action<>) {}, {0.14f, 0.09f, 0.23f}, {}, "Loading..."); },
    [] {
        // Set before the popup is created, so that the value is in place when the popup is built.
        SaveGame::LocalSettings().userAge = 30;
        popups().CreateSettingsPopup({});
    },
    [] { popups().CreateProfilePopup({}, {}); },
    [] {
        // The profile is shared and this stays set for later openers, so the plain profile popup
        // has to come earlier in the list.
        GameManager::PlayerProfile().Model->TutorialCompleted = true;
        popups().CreateProfilePopup({}, {});
    },
    [] {
        // Set again although the entry before does so too, because --from can start the run here.
        GameManager::PlayerProfile().Model->TutorialCompleted = true;
        popups().CreateProfilePopup({}, {});
        // The level page is reached by its tab, as a player would, so the path must match the
        // objects in the profile popup.
        GameObject::Find("Tabs/LevelUp")->GetComponent<Button>()->onClick();
        // The main menu tells the level track each time it shows.
        GameManager::PlayerProfile().FireOnLevelChanged();
    },
    [] { popups().CreateUpgradesClaimPopup("Great!", longMessage, "Claim", {}); },
    [] {
        DailyChallenge challenge;
        challenge.rewards = {
            std::make_shared<CurrencyRewardItem>(gold, 150),
            std::make_shared<CurrencyRewardItem>(GameCurrencyConstants::Token, 10),
            std::make_shared<ConsumableRewardItem>(ConsumableConstants::ManaCharge, 2)};
        popups().CreateDailyChallengePopup(challenge, {}, {});
    },
    [] { popups().CreateWelcomePopup({}); },
    [] {
        const DateTime now = GameManager::instance()->Server->ServerTime();
        // The end lies 3 minutes and 7.5 seconds ahead, counted from the server's time and not
        // from the machine's clock.
        popups().CreateGameInProgress(now + TimeSpan::FromSeconds(187.5), {});
    },
    [] { popups().CreateNamePopup("", {3, 16}, {}, {}); },
    [] { popups().CreateNamePopup("Ярослава Đurđević", {3, 40}, {}, {}); },
    [] {
        popups().CreateMysteryBoxClaimPopup(
            Strings::Get("ANCIENT_NOT_ENOUGH_TOKENS_POPUP_TITLE"),
            Strings::Get("ANCIENT_NOT_ENOUGH_TOKENS_POPUP_MESSAGE"),
            Strings::Get("ANCIENT_NOT_ENOUGH_TOKENS_POPUP_OK_BUTTON"), {});
    },
    // As the main menu offers a new hero: with the action alone.
    [] {
        popups().CreateTutorialGorathUnlockPopup(
            Strings::Get("TUTORIAL_GORATH_UNLOCK_POPUP_TITLE"),
            Strings::Get("TUTORIAL_GORATH_UNLOCK_POPUP_BODY"),
            Strings::Get("TUTORIAL_GORATH_UNLOCK_POPUP_BUTTON"), "", {}, {});
    },
};

// Has to run before the first opener, as some look up texts by key. StaticDataManager and GameData
// are filled from the same design, so the two agree.
void LoadTextsAndDesign() {
    Strings::Init();
    Strings::SetLanguage(Strings::DefaultLanguage());
    const auto design = StaticDataManager::ReadBuiltIn();
    StaticDataManager::instance()->Init(design);
    GameData::SetCurrent(GameData::Convert(design));
}

// Called anew for each picture and before the popup, so that the popup opens over the backdrop.
void ShowBackdrop(UIController& ui) {
    const auto backdrop = ui.globalModuleManager->CreateGlobalModule<FancySpinningBackground>();
    backdrop->SetBackground("GlowyBackground");
    backdrop->Background->SetFactor(1);
}

void ShootPopups(const Arguments& arguments, Json& report) {
    Stage stage(arguments);
    SteppedHost& host = stage.host;
    LoadTextsAndDesign();

    const auto first = arguments.Number<std::size_t>("--from");
    // Guards the arithmetic below: past the end, the unsigned size minus first would wrap round
    // and subspan would be undefined. It also leaves at least one picture for Save, which needs
    // one.
    if (first >= std::size(openers)) throw std::runtime_error("--from: past the last popup");

    ContactSheet sheet(3);
    UIController& ui = *UIController::instance();
    // Takes at most --count openers but no more than remain: with 23 openers, --from 20 and
    // --count 100 give min(3, 100) = 3.
    for (const Action<>& open : std::span(openers).subspan(first).first(std::min<std::size_t>(
             std::size(openers) - first, arguments.Number<std::size_t>("--count")))) {
        ui.gameObject()->SetActive(true);
        ShowBackdrop(ui);
        open();
        // Gives the popup half a second to open; a picture taken at once could catch it on its way
        // in.
        host.StepSeconds(0.5);
        sheet.Add(host.Screenshot());
        ui.ClearStack(false);
        // The step gives what was cleared a frame to go away before the next popup opens.
        host.Step();
    }
    // Reached only if every opener succeeded. An exception in one ends the command and no sheet is
    // written.
    sheet.Save(arguments.Text("OUT"));
    report["pictures"] = static_cast<int>(sheet.size());
}

const bool isRegistered = Register(Command{
    "popups",
    "Save a sheet of the menus' general popups, some with overlong texts",
    {
        {"OUT", "The PNG file to write", "", Values::FileToWrite()},
        {"--size", "Of each picture", "854x480", Values::Size()},
        {"--from", "The number of the first popup to show, counting from 0", "0", Values::Whole(0)},
        {"--count", "How many to show at most", "100", Values::Whole(1)},
    },
    ShootPopups,
});

}  // namespace
}  // namespace gorath::drive
