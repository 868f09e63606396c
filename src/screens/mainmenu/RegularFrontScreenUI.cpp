/*
 * Runs the regular part of the main menu: its buttons, charge counters, play lock and the hero on
 * show. Init sets the fixed texts and button listeners, and SetUp then fills in the purchase
 * actions and the figures from the player's profile. The hero is loaded on its own through
 * CreateGorath, which reports back by callback. The pulsing labels and the play lock keep
 * themselves going: each looks at the profile again when its tween or wait ends, until its
 * condition no longer holds.
 */
#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "screens/mainmenu/MenuServices.h"

#include <utility>

#include "app/GameManager.h"
#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "battle/presentation/scenery/heroes/GorathAnimationController.h"
#include "battle/presentation/scenery/heroes/GorathSkinController.h"
#include "battle/presentation/scenery/heroes/Gorath_Normalized.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/config/Globals.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/heroes/GorathSelection.h"
#include "gamedata/shop/BundlePacks.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/root/UIScreen.h"
#include "ui/framework/splashes/Splash.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

using namespace menu;

// The play lock is measured against the server's time, not the device's clock.
DateTime ServerNow() {
    return Profile().Server()->ServerTime();
}

}  // namespace

// Ties each listed member to a string key, after the fields of the base. The key is separate from
// the C++ name: renaming a member leaves its key as it was, and changing a key, odd spelling
// included, changes the name the field is found by.
void RegularFrontScreenUI::Describe(Fields<RegularFrontScreenUI>& fields) {
    using R = RegularFrontScreenUI;
    fields.Base<UIModule>();
    fields.Add("tournamentButton", &R::tournamentButton);
    fields.Add("tournamentButtonNotification", &R::tournamentButtonNotification);
    fields.Add("unitsButton", &R::unitsButton);
    fields.Add("unitsButtonNotification", &R::unitsButtonNotification);
    fields.Add("unitsButtonBadge", &R::unitsButtonBadge);
    fields.Add("skillsButton", &R::skillsButton);
    fields.Add("skillsButtonNotification", &R::skillsButtonNotification);
    fields.Add("skillsButtonBadge", &R::skillsButtonBadge);
    fields.Add("manaChargeGlowSpriteIcon", &R::manaChargeGlowSpriteIcon);
    fields.Add("manaChargeSpriteIcon", &R::manaChargeSpriteIcon);
    fields.Add("expandManaButton", &R::expandManaButton);
    fields.Add("expandMysteryBox", &R::expandMysteryBox);
    fields.Add("expandMysteryboxButton", &R::expandMysteryboxButton);
    fields.Add("expandMysteryboxLabel", &R::expandMysteryboxLabel);
    fields.Add("expandMysteryboxSprite", &R::expandMysteryboxSprite);
    fields.Add("gorathPowerGlowSpriteIcon", &R::gorathPowerGlowSpriteIcon);
    fields.Add("gorathPowerSpriteIcon", &R::gorathPowerSpriteIcon);
    fields.Add("expandChargesButton", &R::expandChargesButton);
    fields.Add("metaTestButton", &R::metaTestButton);
    fields.Add("gorathButton", &R::gorathButton);
    fields.Add("gorathButtonLabel", &R::gorathButtonLabel);
    fields.Add("gorathButtonNotification", &R::gorathButtonNotification);
    fields.Add("gorathButtonBadge", &R::gorathButtonBadge);
    fields.Add("playButton", &R::playButton);
    fields.Add("playLabel", &R::playLabel);
    fields.Add("blockedPlayButton", &R::blockedPlayButton);
    fields.Add("blockedPlayLabel", &R::blockedPlayLabel);
    fields.Add("manaAmountLabel", &R::manaAmountLabel);
    fields.Add("manaLabelTweenColor", &R::manaLabelTweenColor);
    fields.Add("powerAmountLabel", &R::powerAmountLabel);
    fields.Add("powerLabelTweenColor", &R::powerLabelTweenColor);
    fields.Add("powerIcon", &R::powerIcon);
    fields.Add("gorathSelectButtonIcon", &R::gorathSelectButtonIcon);
    fields.Add("tournamentButtonTweenPosition", &R::tournamentButtonTweenPosition);
    fields.Add("unitsButtonTweenPosition", &R::unitsButtonTweenPosition);
    fields.Add("skillsButtonTweenPosition", &R::skillsButtonTweenPosition);
    fields.Add("PlayButtonTweenposition", &R::PlayButtonTweenposition);
    fields.Add("ManaChargeButtonTweenposition", &R::ManaChargeButtonTweenposition);
    fields.Add("PowerChargeButtonTweenposition", &R::PowerChargeButtonTweenposition);
    fields.Add("GorathSelectButtonTweenposition", &R::GorathSelectButtonTweenposition);
    fields.Add("LeftSideTweenposition", &R::LeftSideTweenposition);
    fields.Add("pruchaseManaChagereButton", &R::pruchaseManaChagereButton);
    fields.Add("pruchasePowerChargeButton", &R::pruchasePowerChargeButton);
    fields.Add("leftSideButtons", &R::leftSideButtons);
    fields.Add("rightSideButtons", &R::rightSideButtons);
    fields.Add("gorathholder", &R::gorathholder);
    fields.Add("_bgholder", &R::_bgholder);
}
GORATH_REGISTER(RegularFrontScreenUI);

void RegularFrontScreenUI::Init() {
    playLabel->text = Strings::Get("FRONT_SCREEN_PLAY_BUTTON");
    gorathButtonLabel->text = Strings::Get("FRONT_SCREEN_GORATH_SELECT_BUTTON");
    expandMysteryboxLabel->text = Strings::Get("MINI_MSYTERYBOX_LABEL");
    if (const auto button = gorathButton->GetComponent<Button>()) {
        // The action is read at the tap, not when connecting, so SetUp can supply or replace it
        // after Init. Until then a tap does nothing.
        button->onClick.Connect(this, [this] {
            if (_backBtnPressed) _backBtnPressed();
        });
    }
    if (const auto locked = blockedPlayButton->GetComponent<Button>()) {
        // CurrentlyPlaying is likewise read at the tap, so the popup gets the current end of the
        // lock.
        locked->onClick.Connect(this, [] {
            UIController::instance()->otherPopupManager->CreateGameInProgress(
                Profile().Model->CurrentlyPlaying, {});
        });
    }
    UIScreen::CreateModule<Splash>(_bgholder.get(), "SkyModule");
}

// Shows the module and brings it in line with the profile. The counters are set before the checks
// at the end start or stop the pulsing of their labels.
void RegularFrontScreenUI::SetUp(GameManager& /*gameManager*/,
                                 Action<GameCurrencyConstants, int> manaChargePurchase,
                                 Action<GameCurrencyConstants, int> powerChargePurchase,
                                 Action<> backBtnPressed, bool /*inTutorial*/) {
    UIModule::Show({});
    _backBtnPressed = std::move(backBtnPressed);
    const auto environment = Globals::serverState();
    // The test button is hidden in these two environments only; a newly added one would show it
    // until it is excluded here.
    metaTestButton->SetActive(environment != Globals::ServerState::LIVE &&
                              environment != Globals::ServerState::TEST_NO_CHEATS);
    const LocalPlayer& player = *Profile().Model;
    manaAmountLabel->SetLabel(player.Consumables.at(ConsumableConstants::ManaCharge));
    powerAmountLabel->SetLabel(player.Consumables.at(ConsumableConstants::PowerCharge));
    pruchaseManaChagereButton.Populate(
        GorathExtensions::Properties(ConsumableConstants::ManaCharge).PricesPerUnit,
        std::move(manaChargePurchase));
    pruchasePowerChargeButton.Populate(
        GorathExtensions::Properties(ConsumableConstants::PowerCharge).PricesPerUnit,
        std::move(powerChargePurchase));
    CheckManaCharges();
    CheckGorathPowerCharges();
    const auto& icons = Profile().GameData()->FrontScreenVideoBundle->icons;
    // With no icons in the bundle the box keeps the sprite it has.
    if (!icons.empty()) expandMysteryboxSprite->SetSpriteName(icons.front());
}

// Replaces the hero on show. The callback is called on each way out of the loading action: at once
// when there is no skin to put on, otherwise by the skin controller. The menu's return from the
// hero selection waits for it, so a new early return must call it too.
void RegularFrontScreenUI::CreateGorath(const GorathSelection& gorathSelection, Action<> callback) {
    if (_normalized) Destroy(_normalized->gameObject());
    // Cleared at once, since the new model arrives only later and the old one must not be reached
    // meanwhile.
    _normalized = nullptr;
    // Taken out now because the selection is only a reference and may have changed or gone by the
    // time the model is ready. The hero's data is captured by pointer below, so it must stay in
    // place until then.
    const int skinID = gorathSelection.SelectedSkinInfo->skin->skinID;
    const auto& hero = *gorathSelection.Gorath->gorathData;
    Gorath_Normalized::CreateNormalizedGorath(
        hero, gorathholder.get(),
        [this, skinID, hero = &hero, callback = std::move(callback)](Gorath_Normalized* model) {
            _normalized = model;
            ExtensionMethods::SetLayerRecursively(model->gameObject().get(), gorathholder->layer());
            if (model->AnimationController) {
                model->AnimationController->TriggerAnimationState(GorathState::MenuIdle);
            }
            // The place, turn and size go on the holder, not the model, so they are set again for
            // each hero.
            gorathholder->transform()->SetLocalPosition(hero->HQPosition);
            gorathholder->transform()->SetLocalEulerAngles(hero->HQRotation);
            gorathholder->transform()->SetLocalScale(hero->HQScale);
            // A hero whose content could not be loaded has no skins to put on.
            if (!model->SkinController) {
                if (callback) callback();
                return;
            }
            // A skin the model lacks would never answer, and the menu would never finish showing.
            if (!model->SkinController->HasSkin(skinID)) {
                Log::Error(Format("{0} has no skin {1}; it keeps the one it wears",
                                  hero->referenceName, skinID));
                if (callback) callback();
                return;
            }
            // The callback goes along with the skin change, so the caller hears back once the
            // controller has dealt with the skin.
            model->SkinController->ActivateSkin(skinID, callback, SkinChangeVFXIntensity::None);
        });
}

// The stock in the profile plus the purchases not yet sent: 3 held and 2 unsent make 5. The pulse
// and the check for zero both use this sum, so a fresh purchase counts at once.
int RegularFrontScreenUI::ChargesShown(ConsumableConstants kind) {
    const LocalPlayerManager& profile = Profile();
    const int unsent = kind == ConsumableConstants::ManaCharge ? profile.UnpurchasedManaCharges
                                                               : profile.UnpurhcasedGorathPower;
    return profile.Model->Consumables.at(kind) + unsent;
}

void RegularFrontScreenUI::CheckManaCharges() {
    Pulse(ConsumableConstants::ManaCharge);
}

void RegularFrontScreenUI::CheckGorathPowerCharges() {
    Pulse(ConsumableConstants::PowerCharge);
}

// Pulses the label while there is room for more charges. Each run of the tween plays once, and its
// end calls Pulse again with fresh figures. With a capacity of 5, 4 charges start another run,
// while 5 stop the tween. A kind without a tween is skipped.
void RegularFrontScreenUI::Pulse(ConsumableConstants kind) {
    const bool isMana = kind == ConsumableConstants::ManaCharge;
    ColorTween* tween = isMana ? manaLabelTweenColor.get() : powerLabelTweenColor.get();
    if (!tween) return;
    const auto capacityKind = isMana ? UpgradeablesConstants::ManaChargeCapacity
                                     : UpgradeablesConstants::PowerChargeCapacity;
    const int tier = Profile().Model->CurrentUpgradeValues.at(capacityKind);
    const int capacity = Profile().GameData()->UpgradeEffectiveValue(capacityKind, tier);
    // Drops this object's listener from an earlier call. Without that, repeated checks would stack
    // listeners and each finish would start several runs.
    tween->onFinished.DisconnectAll(this);
    // Comes before the capacity test, so that a label that stops pulsing rests at its starting
    // colour and not halfway.
    tween->ResetToBeginning();
    if (ChargesShown(kind) >= capacity) {
        tween->SetEnabled(false);
        return;
    }
    // Connected anew for each run and removed as it fires, so one finish leads to exactly one new
    // check.
    tween->onFinished.Connect(this, [this, kind, tween] {
        tween->onFinished.DisconnectAll(this);
        Pulse(kind);
    });
    tween->SetEnabled(true);
    tween->PlayForward();
}

void RegularFrontScreenUI::CheckIfChargesAreZero() {
    for (PositionTween* slide : {expandManaButton.get(), expandChargesButton.get()}) {
        const auto kind = slide == expandManaButton.get() ? ConsumableConstants::ManaCharge
                                                          : ConsumableConstants::PowerCharge;
        // Only a slide still at its start is set off, so calling this again does not restart one
        // that is moving or already out.
        if (ChargesShown(kind) <= 0 && slide->factor() == 0) Delay(this, slide, true);
    }
}

// Shows either the play button or its blocked twin, and while blocked waits for the lock to run
// out. It can be called at any time, as it first ends the wait of an earlier call; otherwise two
// waits would run side by side.
void RegularFrontScreenUI::CheckIfCanPlay() {
    if (playLock) playLock(false);
    playLock = {};
    // The moment of equality still counts as locked, and the wait below ends only once the time is
    // strictly past. The two tests are exact opposites, so the check made after the wait finds the
    // lock open.
    const bool isLocked = Profile().Model->CurrentlyPlaying >= ServerNow();
    playButton->SetActive(!isLocked);
    blockedPlayButton->SetActive(isLocked);
    if (!isLocked) return;
    playLock = DelayUntilCondition(
        this, [] { return Profile().Model->CurrentlyPlaying < ServerNow(); },
        [this] {
            // This wait is over, so its handle is dropped first; the call below would otherwise
            // try to end it.
            playLock = {};
            CheckIfCanPlay();
        },
        [this] { ShowTimeLeft(); });
    // Fills the label at once instead of leaving the old text until the wait's first update.
    ShowTimeLeft();
}

void RegularFrontScreenUI::ShowTimeLeft() {
    const TimeSpan left = Profile().Model->CurrentlyPlaying - ServerNow();
    // Total minutes, so hours are folded in: 3725 seconds left give 62 minutes and 5 seconds.
    const int minutes = static_cast<int>(left.totalMinutes());
    const int seconds = left.seconds();
    // Seconds below 10 get a leading zero, so 62 and 5 show as "62 : 05".
    blockedPlayLabel->text = Format(seconds >= 10 ? "{0} : {1}" : "{0} : 0{1}", minutes, seconds);
}

// Moves the five containers together by sampling their tweens by hand, so they share one duration.
// The intro runs the factor from 0 to 1 and the outro from 1 to 0: a quarter of the way through,
// the intro samples 0.25 and the outro 0.75.
void RegularFrontScreenUI::SetTweenContainers(bool isIntro, float duration, Action<> callback) {
    const auto sample = [this](float factor) {
        for (WidgetTween* tween :
             {PlayButtonTweenposition.get(), ManaChargeButtonTweenposition.get(),
              PowerChargeButtonTweenposition.get(), GorathSelectButtonTweenposition.get(),
              LeftSideTweenposition.get()}) {
            if (tween) tween->Sample(factor);
        }
    };
    Delay(
        this, duration,
        [sample, isIntro, callback = std::move(callback)] {
            // Sets the exact end position whatever the last progress step was, and does so before
            // the callback, which can rely on the containers being in place.
            sample(isIntro ? 1.f : 0.f);
            if (callback) callback();
        },
        [sample, isIntro](float p) { sample(isIntro ? p : 1 - p); });
}

}  // namespace gorath
