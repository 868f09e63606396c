/*
 * Runs the main menu: it wires the buttons and the profile's signals once, fills the view on each
 * showing, and sends each click to its popup or screen. Init connects the handlers; Show waits for
 * the hero area, sets the labels, then fires the profile's signals so that the same handlers bring
 * the rest up to date, and last starts the reward sequence. Hide ends what a showing began: the
 * hint, the prompt's blocker, the queue and the popups. The handlers mostly ignore the values they
 * are given and read the profile's model afresh, so they can be called at any time after the hero
 * is known.
 */
#include "screens/mainmenu/FrontScreen.h"
#include "screens/mainmenu/MenuServices.h"

#include <string>
#include <utility>

#include "app/GameManager.h"
#include "base/OrderedMap.h"
#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetTween.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/GameData.h"
#include "gamedata/heroes/GorathSelection.h"
#include "platform/social/SocialManager.h"
#include "screens/ancients/AncientUnitsScreen.h"
#include "screens/ancients/UIAncientScreenController.h"
#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "screens/popups/ProfilePopup.h"
#include "screens/tutorial/StoryframeScreen.h"
#include "service/LocalPlayerManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/popups/FrontScreenPopup.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/popups/QuitPopup.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
using namespace menu;

// Ties each field to the name it is looked up by, after those of the base class. State that the
// code sets up itself, such as _regular, lastPopUp and the celebration queue, is left out.
void FrontScreen::Describe(Fields<FrontScreen>& fields) {
    using F = FrontScreen;
    fields.Base<UIScreen>();
    fields.Add("fancyBackgroundHolder", &F::fancyBackgroundHolder);
    fields.Add("_profilePicture", &F::_profilePicture);
    fields.Add("_profileButtonNotification", &F::_profileButtonNotification);
    fields.Add("_notificationBadgeProfile", &F::_notificationBadgeProfile);
    fields.Add("_coinsAmountLabelTutorial", &F::_coinsAmountLabelTutorial);
    fields.Add("_backgroundSpriteTutorial", &F::_backgroundSpriteTutorial);
    fields.Add("_coinsAmountLabel", &F::_coinsAmountLabel);
    fields.Add("_tokensAmountLabel", &F::_tokensAmountLabel);
    fields.Add("_coinIconTutorial", &F::_coinIconTutorial);
    fields.Add("_backgroundSprite", &F::_backgroundSprite);
    fields.Add("_coinIcon", &F::_coinIcon);
    fields.Add("_tokenIcon", &F::_tokenIcon);
    fields.Add("_levelLabel", &F::_levelLabel);
    fields.Add("_levelParagonIcon", &F::_levelParagonIcon);
    fields.Add("_nameLabel", &F::_nameLabel);
    fields.Add("_blocker", &F::_blocker);
    fields.Add("_shopButton", &F::_shopButton);
    fields.Add("_shopButton2", &F::_shopButton2);
    fields.Add("_settingsButton", &F::_settingsButton);
    fields.Add("_profileButton", &F::_profileButton);
    fields.Add("_renameButton", &F::_renameButton);
    fields.Add("_renameHolder", &F::_renameHolder);
    fields.Add("_bpBoosterSprite", &F::_bpBoosterSprite);
    fields.Add("_bpBoosterLabel", &F::_bpBoosterLabel);
    fields.Add("_xpBoosterSprite", &F::_xpBoosterSprite);
    fields.Add("_xpBoosterLabel", &F::_xpBoosterLabel);
    fields.Add("_currencyHolder", &F::_currencyHolder);
    fields.Add("_currencyHolderTutorial", &F::_currencyHolderTutorial);
    fields.Add("twentopLeft", &F::twentopLeft);
    fields.Add("twentopRight", &F::twentopRight);
    fields.Add("tweenDurations", &F::tweenDurations);
}
GORATH_REGISTER(FrontScreen);

void FrontScreen::Init() {
    // Comes first, since the button list and the handlers below reach through _regular.
    _regular = CreateModule<RegularFrontScreenUI>(gameObject().get());
    // The hero area comes after the template's children; the screen's own blocker must still lie
    // over all of it, or Play would answer while a reward sequence runs.
    _blocker->transform()->SetAsLastSibling();
    const RegularFrontScreenUI& r = *_regular;
    for (const Ref<GameObject>& object :
         {r.tournamentButton, r.unitsButton, r.skillsButton, r.expandChargesButton->gameObject(),
          r.expandManaButton->gameObject(), r.expandMysteryboxButton, r.playButton,
          r.metaTestButton, _shopButton, _shopButton2, _profileButton, _settingsButton,
          _renameButton}) {
        const Ref<Button> button = object->GetComponent<Button>();
        // An object that carries no Button is passed over and simply stays without a click
        // handler.
        if (!button) continue;
        // The object itself is the sender: ButtonClicked tells the buttons apart by comparing this
        // pointer with the screen's fields.
        button->onClick.Connect(this, [this, sender = object.get()] { ButtonClicked(sender); });
    }

    LocalPlayerManager& profile = Profile();
    profile.OnSkillAmountChanged.Connect(this, &FrontScreen::RefreshViewBasedOnNewSkillsAvailable);
    // CheckIfPlayerUpgradesAvailable is overloaded, so its bare name would be ambiguous as a
    // handler. The lambda's parameter type settles which overload is meant, and one lambda serves
    // both upgrade signals.
    const auto upgrades = [this](const OrderedMap<UpgradeablesConstants, int>& maximum) {
        CheckIfPlayerUpgradesAvailable(maximum);
    };
    profile.OnMaximumUpgradeChanged.Connect(this, upgrades);
    profile.OnCurrentUpgradeChanged.Connect(this, upgrades);
    profile.OnCurrencyChanged.Connect(
        this, [this](const OrderedMap<GameCurrencyConstants, int>& currencies) {
            CheckIfPlayerUpgradesAvailable(currencies);
        });
    profile.OnGorathSelectionChanged.Connect(
        this, [this](const std::shared_ptr<GorathSelection>& selection) {
            // The signal may carry no selection; the update dereferences it, so such a call
            // changes nothing.
            if (selection) UpdateUIDependingOnSelectedGorath(*selection);
        });
    SocialManager& social = GameManager::SocialManager();
    // The manager is captured by reference and has to live as long as this connection.
    social.friendsStateChanged.Connect(
        this, [this, &social](const FriendManagerStateChangedEventArgs& eventArgs) {
            UpdateFacebookPicture(social.facebookFriendManager.get(), eventArgs);
        });
    profile.OnNameChanged.Connect(this, &FrontScreen::UpdateName);
    Popup::OnPopupClose().Connect(this, &FrontScreen::OnClose);
    Popup::OnPopupShow().Connect(this, &FrontScreen::OnOpen);
    // Every connection above is the screen's own, and goes with it.

    _blocker->SetActive(false);
    celebrationQueue = {};
}

// All the filling waits inside the callback of SetGorathSelector, so nothing after that call may
// count on the labels being set.
void FrontScreen::Show(Action<> callback) {
    UIModule::Show({});
    SetGorathSelector([this, callback = std::move(callback)] {
        LocalPlayerManager& profile = Profile();
        const LocalPlayer& player = *profile.Model;
        SetTweenContainers(true, tweenDurations);
        UpdateLevelLabel(player);
        // The currencies only pick the overload; the check itself works from the profile.
        CheckIfPlayerUpgradesAvailable(player.currency);
        RefreshViewBasedOnNewSkillsAvailable();
        const auto shopIcon = player.abTests.find("ab_display_shopicon");
        // A player without an entry for the test gets the first shop button. Exactly one of the
        // two is shown, and both open the same shop.
        const bool secondShop = shopIcon != player.abTests.end() && shopIcon->second;
        _shopButton->SetActive(!secondShop);
        _shopButton2->SetActive(secondShop);
        _regular->manaChargeGlowSpriteIcon->color.a = 0;
        _regular->gorathPowerGlowSpriteIcon->color.a = 0;
        const int gold = player.currency.at(GameCurrencyConstants::Gold);
        _coinsAmountLabel->SetLabel(gold);
        _coinsAmountLabelTutorial->SetLabel(gold);
        _tokensAmountLabel->SetLabel(player.currency.at(GameCurrencyConstants::Token));
        _bpBoosterLabel->SetLabel(player.Consumables.at(ConsumableConstants::BattlePointBoost));
        _xpBoosterLabel->SetLabel(player.Consumables.at(ConsumableConstants::ExperienceBoost));
        // The tutorial has a wallet of its own. Both gold labels were set above, so whichever
        // holder is shown has the right amount.
        _currencyHolder->SetActive(player.TutorialCompleted);
        _currencyHolderTutorial->SetActive(!player.TutorialCompleted);
        UpdateUIDependingOnSelectedGorath(*player.SelectedGorath);
        Sounds().menuMusic.Play();

        // Fired by hand so that listeners catch up with a profile that may have changed while the
        // menu was hidden. The name label, for one, is not set above and gets its text through
        // UpdateName.
        profile.FireOnGorathSelectionChanged();
        profile.FireOnTournamentChanged();
        profile.FireOnCurrentUpgradeChanged();
        profile.FireOnLevelChanged();
        profile.FireOnNameChanged();
        profile.FireOnAncientPropertiesChanged();
        // The check for ended events is the sequence's callback, so it waits until the rewards
        // have been celebrated instead of running beside them.
        StartCelebrationSequence(profile.Model->Rewards, [this] { CheckForEndDateEvents(); });
        UpdateFacebookPicture();
        // The badge asks only whether the key exists; the value stored under it plays no part.
        _regular->unitsButtonBadge->gameObject()->SetActive(
            player.TutorialCompleted && Preferences::HasKey("unitsButtonNotifcationsShow"));
        if (callback) callback();
    });
}

void FrontScreen::Hide() {
    UIModule::Hide();
    // With `false` the highlight goes but the menu's sequence does not carry on, as the menu is
    // leaving.
    CloseHint(false);
    // Hiding ends the waits on the screen: the blocker of a prompt that was due is lifted here,
    // and a sequence under way, which can no longer finish, must not hold up the next showing's.
    if (std::exchange(isPromptDue, false)) Popups().ActivateBlocker(false);
    celebrationQueue = {};
    // Forgotten before the popups are closed, so that whatever the closing sets off already finds
    // no popup open.
    lastPopUp = nullptr;
    Popup::ClosePopups();
    // Those waiting behind a queued popup that has just been closed go with it, rather than
    // turning up later in front of whatever is then on screen.
    Popups().ClearStack(false);
}

void FrontScreen::OnBackPressed(bool /*removeFromStack*/) {
    quitPopup =
        UIController::instance()->otherPopupManager->CreateQuitPopUp([this](Action<> close) {
            // Calls the base class's Show and not the screen's own, so backing out of quitting
            // neither fills the menu again nor starts another reward sequence. The reference is
            // dropped before the popup closes.
            UIModule::Show({});
            quitPopup = nullptr;
            close();
        });
}

// Compares the sender with each button in turn; the first match returns. The expand buttons for
// mana and charges are held as components, so their game objects are compared, while the others
// are game objects already.
void FrontScreen::ButtonClicked(const GameObject* sender) {
    const RegularFrontScreenUI& r = *_regular;
    if (sender == r.playButton.get()) return Play();
    if (sender == r.expandManaButton->gameObject().get()) {
        return ToggleChargePanel(ConsumableConstants::ManaCharge);
    }
    if (sender == r.expandChargesButton->gameObject().get()) {
        return ToggleChargePanel(ConsumableConstants::PowerCharge);
    }
    if (sender == r.expandMysteryboxButton.get()) return PlayMysteryBoxVideo();
    if (sender == r.metaTestButton.get()) {
        // The popup can outlast the screen, so its callback holds a Ref and tests it before
        // starting a sequence.
        const Ref<FrontScreen> self = this;
        return Popups().CreateMetaTestPopup([self] {
            if (self) self->StartCelebrationSequence(Profile().Model->Rewards);
        });
    }
    // Reached by the buttons below only. Those above have returned by now, and Play makes this
    // sound itself, so moving the line up would sound it twice there. A sender that matches
    // nothing gets the sound and no more.
    Sounds().uiButtonSub.Play();
    if (sender == _settingsButton.get()) {
        return Popups().CreateSettingsPopup([](Action<> close) {
            Sounds().uiButtonBack.Play();
            close();
        });
    }
    if (sender == _profileButton.get()) return OpenProfile();
    if (sender == r.tournamentButton.get()) {
        // The unlock counts as seen from the tap on, and its mark goes down before the popup
        // opens.
        GameManager::TutorialManager().MarkTutorialElementAsSeen("TournamentUnlocked");
        r.tournamentButtonNotification->SetActive(false);
        return Popups().CreateTournamentPopup([](Action<> close) {
            Sounds().uiButtonBack.Play();
            close();
        });
    }
    if (sender == _shopButton.get() || sender == _shopButton2.get()) return OpenShop();
    if (sender == _renameButton.get()) return ShowRenamePopup(Profile().Model->Name);
    if (sender == r.unitsButton.get()) return OpenDeck();
    if (sender == r.skillsButton.get()) return OpenSkillTree();
}

void FrontScreen::Play() {
    Sounds().uiButtonSub.Play();
    // A stopper is set only once its charge animation has been started, so each is tested before
    // the call.
    if (_manaChargeStopper) _manaChargeStopper(true);
    if (_gorathPowerStopper) _gorathPowerStopper(true);
    // Goes up before the fade begins, so that a second tap cannot start the way into a match
    // again.
    _blocker->SetActive(true);
    UIController::instance()->otherPopupManager->FadeUI(0.5f, [](Action<> fadeOut) {
        // Takes a pointer of whatever type, so one handler serves all three screens. The fade out
        // waits until the pushed screen reports back, which keeps the change of screens covered.
        const auto shown = [fadeOut](auto*) {
            if (fadeOut) fadeOut();
        };
        ScreenManager& screens = *UIController::instance()->screenManager;
        if (!Profile().Model->TutorialCompleted) {
            // The story frame tells where the tutorial stands, and leads into its next match.
            screens.PushScreen<StoryframeScreen>(shown);
        } else if (Profile().Model->TipsSeen.contains("AncientUnitUnlock_3")) {
            // Players who have seen this tip go straight to the list of units; the others pass
            // through the door screen below.
            screens.PushScreen<AncientUnitsScreen>(shown);
        } else {
            // A fresh door screen on each visit: its doors open only once.
            UIController::instance()->ClearStack(true);
            UIController::instance()->screenManager->PushScreen<UIAncientScreenController>(shown);
        }
    });
}

void FrontScreen::UpdateName(const std::string& name) {
    _nameLabel->text = name;
}

void FrontScreen::UpdateLevelLabel(const LocalPlayer& player) {
    const LevelUpData& level = Design().GetCurrentLevel(player.levels);
    const bool isParagon = Design().HasReachedMaxNormalLevels(player.levels);
    // The level is shown one higher than it is stored: 0 reads as 1. INT32_MAX is shown as it is,
    // because adding 1 would overflow.
    _levelLabel->text = std::to_string(level.level == INT32_MAX ? level.level : level.level + 1);
    // Icon and label exclude each other. The text is set in both cases, but stays hidden for a
    // paragon player.
    _levelParagonIcon->SetEnabled(isParagon);
    _levelLabel->SetEnabled(!isParagon);
}

bool FrontScreen::CheckIfNewSkillsAvailable() const {
    const LocalPlayer& player = *Profile().Model;
    const std::vector<int>& choices = player.SelectedGorath->SkillSelections;
    const int rows = static_cast<int>(Design().Skills.size());
    // Stops at the shorter of the two, the rows that exist and the rows unlocked, so an unlock
    // count beyond the design's rows is harmless.
    for (int i = 0; i < rows && i < player.SkillUnlockedSoFar; ++i) {
        // A row past the end of the list counts as -1, meaning no choice. With 3 rows unlocked and
        // the choices 1 and 0, rows 0 and 1 are settled, since 0 is a valid choice, and row 2
        // makes the answer true.
        const int choice = i < std::ssize(choices) ? choices[i] : -1;
        if (choice < 0) return true;
    }
    return false;
}

void FrontScreen::RefreshViewBasedOnNewSkillsAvailable(int /*amount*/) {
    const bool available = CheckIfNewSkillsAvailable();
    _regular->skillsButtonBadge->gameObject()->SetActive(available);
    // The badge stays for as long as a row is open, while this mark also goes away once the tip
    // has been seen.
    _regular->skillsButtonNotification->SetActive(
        available && !Profile().Model->TipsSeen.contains("SkillTreeUnlocked"));
}

void FrontScreen::CheckIfPlayerUpgradesAvailable(
    const OrderedMap<GameCurrencyConstants, int>& /*currencies*/) {
    // The argument's type selects the other overload, which does the work. Passing the currencies
    // on instead would make this function call itself without end.
    CheckIfPlayerUpgradesAvailable(Profile().Model->MaximumUpgradeValues);
}

void FrontScreen::CheckIfPlayerUpgradesAvailable(
    const OrderedMap<UpgradeablesConstants, int>& /*maximumElements*/) {
    // Kept in a field so that ProfileNotificationCheck can decide on the badge again without
    // repeating the check.
    _upgradesPurchaseAvailable =
        GameManager::TutorialManager().ShouldDisplayShowUpgradeNotification();
    ProfileNotificationCheck();
}

void FrontScreen::ProfileNotificationCheck() {
    // The cast gives null for a popup of another kind, so only an open profile hides the badge;
    // there the player is already where the upgrades are announced.
    const bool profileOpen = lastPopUp && dynamic_cast<ProfilePopup*>(lastPopUp.get());
    _notificationBadgeProfile->gameObject()->SetActive(_upgradesPurchaseAvailable && !profileOpen);
}

void FrontScreen::UpdateUIDependingOnSelectedGorath(const GorathSelection& selection) {
    // Skill choices belong to the selected hero, so a change of hero can change the skill marks as
    // well.
    RefreshViewBasedOnNewSkillsAvailable();
    const int skin = selection.SelectedSkinInfo->skin->skinID;
    const Ref<SpriteWidget> icon = _regular->gorathSelectButtonIcon;
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        // This callback may run after the function has returned, so it takes the icon and the skin
        // by value and tests the icon again. Without a controller the sprite is cleared, rather
        // than left showing the hero before.
        assets.GetGorathIconAsync(
            *selection.Gorath->gorathData, [icon, skin](UIOrbIconController* icons) {
                if (icon) icon->sprite = icons ? icons->GetGorathSkinSprite(skin) : nullptr;
            });
    });
}

void FrontScreen::SetTweenContainers(bool isIntro, float duration) {
    // Either bar may be missing; the other still moves.
    const auto sample = [this](float factor) {
        if (twentopLeft) twentopLeft->Sample(factor);
        if (twentopRight) twentopRight->Sample(factor);
    };
    // The first lambda sets the exact end position when the time is up, the second the positions
    // on the way. Sliding out runs the tween backwards: a progress of 0.25 samples 0.75, and the
    // end samples 0.
    Delay(
        this, duration, [sample, isIntro] { sample(isIntro ? 1.f : 0.f); },
        [sample, isIntro](float p) { sample(isIntro ? p : 1 - p); });
}

}  // namespace gorath
