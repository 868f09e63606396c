// The main menu's unlock popups, its one hint of something the player can do now, and the prompts
// that it shows once the tutorial is over.
#include <memory>
#include <utility>

#include "app/GameManager.h"
#include "app/OnlineSettingsValues.h"
#include "base/text/Format.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/text/Strings.h"
#include "gamedata/meta/Claimables.h"
#include "platform/device/UrlOpener.h"
#include "platform/sdk/Platform.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/mainmenu/MenuServices.h"
#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/widgets/AnimatedNumberLabel.h"

namespace gorath {
namespace {

using namespace menu;

/// The wait before a hint or a prompt, behind a bare blocker, so that the menu has settled.
constexpr float promptDelay = 0.5f;

TutorialManager& Tutorial() {
    return GameManager::TutorialManager();
}

/// A close action of the menu's prompts: the button sound, then the queue goes on and the popup
/// closes.
PopupAction CarryOnAndClose(Action<> next) {
    return [next](Action<> close) {
        Sounds().uiButtonMain.Play();
        if (next) next();
        if (close) close();
    };
}

}  // namespace

// Queues only the unlocks whose flag is set, in the order power, mana, profile. Nothing is shown
// here: a step runs when the queue reaches it and gets next, which it must pass along so that the
// steps after it can follow.
void FrontScreen::AppendUnlockSteps(ActionQueue& queue, bool power, bool mana, bool profile) {
    const Ref<FrontScreen> self = this;
    if (power) {
        queue.AddAction([self](Action<> next) {
            if (self) self->ShowChargeUnlock(ConsumableConstants::PowerCharge, next);
        });
    }
    if (mana) {
        queue.AddAction([self](Action<> next) {
            if (self) self->ShowChargeUnlock(ConsumableConstants::ManaCharge, next);
        });
    }
    if (!profile) return;
    queue.AddAction([self](Action<> next) {
        if (!self) return;
        Popups().CreateProfilePopup(
            {}, {}, {}, self->_profileButton.get(), [self, next](Action<> close) {
                Tutorial().MarkTutorialElementAsSeen("ProfilePopupUnlocked");
                if (self) self->_profileButtonNotification->SetActive(true);
                if (next) next();
                if (close) close();
            });
    });
}

// Shows the unlock popup for one kind of charge. Its close action marks the tip as seen, then
// counts the menu's label up from zero to the stock while the glow plays. A kind other than
// ManaCharge is treated as power.
void FrontScreen::ShowChargeUnlock(ConsumableConstants kind, Action<> next) {
    const bool isMana = kind == ConsumableConstants::ManaCharge;
    RegularFrontScreenUI& r = *_regular;
    const Ref<AnimatedNumberLabel> counter = isMana ? r.manaAmountLabel : r.powerAmountLabel;
    const Ref<SpriteWidget> icon = isMana ? r.manaChargeSpriteIcon : r.gorathPowerSpriteIcon;
    const Ref<SpriteWidget> glow =
        isMana ? r.manaChargeGlowSpriteIcon : r.gorathPowerGlowSpriteIcon;
    const char* tip = isMana ? "ManaChargesUnlocked" : "GorathPowerChargesUnlocked";
    // Read once, so the number in the message and the end of the count-up are the same even if the
    // profile changes while the popup is open.
    const int stock = Profile().Model->Consumables.at(kind);
    const std::string message =
        Format(Strings::Get(isMana ? "MANA_TUTORIAL_BODY1" : "GORATH_POWER_TUTORIAL_BODY1"), stock);
    const AudioClipData& tick = isMana ? Sounds().CountUpManaCharges : Sounds().CountUpPowerCharges;
    const AudioClipData& end =
        isMana ? Sounds().CountUpManaChargesEnd : Sounds().CountUpPowerChargesEnd;

    const Ref<FrontScreen> self = this;
    // The labels and the stock are copied in, but tick and end are held by reference, as the popup
    // closes long after this method has returned. They refer to the clips in the menu's audio,
    // which must outlive the count-up.
    const auto onClose = [self, tip, counter, glow, stock, &tick, &end, next](Action<> close) {
        Tutorial().MarkTutorialElementAsSeen(tip);
        if (self && counter) {
            // The last number that made a sound. It is shared because the progress action keeps it
            // from one call to the next, and a plain captured copy would be read-only there.
            auto sounded = std::make_shared<int>(0);
            Delay(
                self.get(), CHARGES_ANIMATION_DURATION,
                [counter, stock, &tick, &end] {
                    // The rounding down on the way may leave the label short, so the end sets the
                    // exact stock.
                    if (counter) counter->SetLabel(stock);
                    tick.Stop();
                    end.Play();
                },
                [counter, stock, sounded, &tick](float progress) {
                    // Rounds down: with a stock of 5, a progress of 0.5 gives 2.5 and shows 2.
                    const int shown = static_cast<int>(progress * static_cast<float>(stock));
                    if (counter) counter->SetLabel(shown);
                    // Ticks only when the whole number rises. A slow frame that jumps from 1 to 3
                    // makes one tick, not two.
                    if (shown > *sounded) {
                        tick.Play();
                        *sounded = shown;
                    }
                });
            // next travels with the glow animation instead of being called here, so that what
            // follows in the queue is left to the animation.
            self->AnimateChargeSpriteIcon(glow.get(), CHARGES_ANIMATION_DURATION, next);
        } else if (next) {
            // Without a screen or label there is nothing to animate, and the queue must still go
            // on.
            next();
        }
        if (close) close();
    };
    // Picks the popup by member pointer, so both creators must keep the same signature for the
    // single call below.
    const auto create = isMana ? &OtherPopUpManager::CreateManaChargesPopup
                               : &OtherPopUpManager::CreatePowerChargesPopup;
    (Popups().*create)(Strings::Get(isMana ? "MANA_TUTORIAL_TITLE" : "GORATH_POWER_TUTORIAL_TITLE"),
                       message,
                       Strings::Get(isMana ? "MANA_CLOSE_TEXT" : "GORATH_POWER_CLOSE_TEXT"),
                       icon ? icon->gameObject().get() : nullptr, onClose);
}

// Picks at most one hint, and the order of the tests is their priority: if both the health upgrade
// and the skill tree are due, only the profile button is pointed at. The choice is made now, but
// the hint itself runs later as a step of the queue.
void FrontScreen::ShowAvailableItemsPopups(ActionQueue& queue) {
    const TutorialManager& tutorial = Tutorial();
    RegularFrontScreenUI& r = *_regular;
    const Ref<FrontScreen> self = this;
    Action<Action<>> hint;
    if (tutorial.ShouldShowGetFirstHealthUpgrade()) {
        hint = [self](Action<> next) { self->HighlightButton(self->_profileButton.get(), next); };
    } else if (tutorial.ShouldShowMysteryBoxOneTimeClaimable()) {
        hint = [self](Action<> next) {
            Popups().CreateMysteryBoxClaimPopup(Strings::Get("MYSTERY_BOX_CLAIM_POPUP_TITLE"),
                                                Strings::Get("MYSTERY_BOX_CLAIM_POPUP_MESSAGE"),
                                                Strings::Get("MYSTERY_BOX_CLAIM_POPUP_OK_BUTTON"),
                                                [self, next](Action<> close) {
                                                    Sounds().uiButtonMain.Play();
                                                    // next goes with the claim, so the queue waits for
                                                    // the server's answer and not just for this popup to
                                                    // close.
                                                    if (self) self->ClaimFreeBox(next);
                                                    if (close) close();
                                                });
        };
    } else if (tutorial.ShouldShowAncientUnlockNotification()) {
        hint = [self](Action<> next) {
            self->HighlightButton(self->_regular->unitsButton.get(), next);
        };
    } else if (tutorial.ShouldShowSkillTreeNotification() && r.skillsButton->activeInHierarchy() &&
               r.skillsButton->GetComponent<Button>() &&
               r.skillsButton->GetComponent<Button>()->isInteractable()) {
        // A button that leads nowhere yet is never pointed at: the player could not get past it.
        hint = [self](Action<> next) {
            self->HighlightButton(self->_regular->skillsButton.get(), next);
        };
    } else if (tutorial.ShouldShowGorathUnlockPopup()) {
        hint = [self](Action<> next) {
            Popups().CreateTutorialGorathUnlockPopup(
                Strings::Get("TUTORIAL_GORATH_UNLOCK_POPUP_TITLE"),
                Strings::Get("TUTORIAL_GORATH_UNLOCK_POPUP_BODY"),
                Strings::Get("TUTORIAL_GORATH_UNLOCK_POPUP_BUTTON"), {},
                [self, next](Action<> close) {
                    Sounds().uiButtonMain.Play();
                    if (self) {
                        // Fires the button's own listeners, as a tap would, so the popup and the
                        // button take the same way into the hero selection.
                        if (const auto button =
                                self->_regular->gorathButton->GetComponent<Button>())
                            button->onClick();
                    }
                    Tutorial().MarkTutorialElementAsSeen(TutorialManager::GORATH_POPUP_UNLOCKED);
                    if (next) next();
                    if (close) close();
                },
                [next](Action<> close) {
                    // Declining marks the popup as seen too, just as accepting does.
                    Sounds().uiButtonMain.Play();
                    Tutorial().MarkTutorialElementAsSeen(TutorialManager::GORATH_POPUP_UNLOCKED);
                    if (next) next();
                    if (close) close();
                });
        };
    }
    if (!hint) return;
    queue.AddAction([self, hint](Action<> next) {
        // Over a popup or the hero selection a hint would point at what cannot be reached; they
        // may also have opened while the menu settled.
        const auto isCovered = [self] { return !self || self->lastPopUp || self->_selector; };
        // Tested twice: here, so that a covered menu skips the hint without the wait or its
        // blocker, and again once the wait is over. Either way next is called, so a skipped hint
        // does not hold up the queue.
        if (isCovered()) return next();
        self->AfterPromptDelay([isCovered, hint, next] { isCovered() ? next() : hint(next); });
    });
}

// Unlike the hints, these prompts do not exclude each other: up to three are queued, in the order
// change log, rating, login. The conditions are tested when the queue is filled, not when a step's
// turn comes.
void FrontScreen::ShowUserPopups(ActionQueue& queue) {
    const TutorialManager& tutorial = Tutorial();
    const Ref<FrontScreen> self = this;
    if (tutorial.ShouldDisplayChangeLog()) {
        queue.AddAction([](Action<> next) {
            Popups().CreateWelcomePopup([next](Action<> close) {
                if (close) close();
                if (next) next();
            });
        });
    }
    if (tutorial.ShouldShowRateAppPopup()) {
        queue.AddAction([self](Action<> next) {
            // With the screen gone there is nothing to time the wait on, so the step is passed
            // over and the queue goes on.
            if (!self) return next();
            self->AfterPromptDelay([next] {
                Popups().CreateRateAppPopup(
                    Strings::Get("TUTORIAL_RATE_APP_TITLE"),
                    Strings::Get("TUTORIAL_RATE_APP_MESSAGE"),
                    Strings::Get("TUTORIAL_RATE_APP_BTN"), Strings::Get("TUTORIAL_RATE_APP_CANCEL"),
                    [next](Action<> close) {
                        Sounds().uiButtonMain.Play();
                        Profile().AddSeenTip(TutorialManager::RATE_APP);
                        const auto& online = OnlineSettingsValues::current();
                        // The store address comes from the online settings, from outside:
                        // one that is no web or store page is not handed to the device, and
                        // the game's own store page, built in, opens in its place.
                        const OnlineSettingsValues::Settings builtIn;
                        // Any platform other than iOS gets the Android address, from the online
                        // settings and the built-in ones alike.
                        const bool isIos = Platform::current() == RuntimePlatform::IOS;
                        UrlOpener::OpenStorePage(
                            isIos ? online.rateAppUrlIos : online.rateAppUrlAndroid,
                            isIos ? builtIn.rateAppUrlIos : builtIn.rateAppUrlAndroid);
                        if (next) next();
                        if (close) close();
                    },
                    CarryOnAndClose(next));
            });
        });
    }
    if (tutorial.ShouldShowFacebookLoginPopup()) {
        queue.AddAction([self](Action<> next) {
            if (!self) return next();
            self->AfterPromptDelay([next] {
                Popups().CreateTutorialFBLoginPopup(
                    Strings::Get("TUTORIAL_POPUP_FB_LOGIN_TITLE"),
                    Strings::Get("TUTORIAL_POPUP_FB_LOGIN_BODY1"),
                    Strings::Get("TUTORIAL_POPUP_FB_LOGIN_BUTTON"),
                    Strings::Get("TUTORIAL_POPUP_FB_LOGIN_CLOSE_TEXT"),
                    [next](Action<> close) {
                        Sounds().uiButtonMain.Play();
                        // The login has two stages, ManageFacebook and then Authenticate. next and
                        // close are handed through both, so the popup stays up and the queue waits
                        // until the second one calls back.
                        GameManager::instance()->ManageFacebook(
                            [next, close] {
                                GameManager::instance()->Authenticate(
                                    [next, close] {
                                        if (next) next();
                                        if (close) close();
                                    },
                                    true);
                            },
                            true);
                    },
                    CarryOnAndClose(next));
            });
        });
    }
}

// Blocks input for promptDelay, then runs the given action. isPromptDue is true for just that
// time, so other code can tell that a prompt is on its way before a popup exists.
void FrontScreen::AfterPromptDelay(Action<> then) {
    Popups().ActivateBlocker(true, false, false);
    isPromptDue = true;
    Delay(this, promptDelay, [this, then] {
        // The flag and the blocker are cleared before the action runs. It may open a popup or
        // start another blocked wait of its own, and clearing afterwards would undo that.
        isPromptDue = false;
        Popups().ActivateBlocker(false);
        if (then) then();
    });
}

// Points at a button and stores in hintClose how to take the hint down again. The queue's next is
// kept inside that action, so the queue stands still until the hint is closed, by the button or by
// other code calling CloseHint.
void FrontScreen::HighlightButton(GameObject* target, Action<> next) {
    const Ref<Button> button = target ? target->GetComponent<Button>() : nullptr;
    // A missing target or one without a Button cannot be tapped to end the hint, so the queue goes
    // on at once. void() only gives both arms of the conditional the same type.
    if (!target || !button) return next ? next() : void();
    RegularFrontScreenUI& r = *_regular;
    const bool isUnits = target == r.unitsButton.get();
    if (isUnits) r.unitsButtonNotification->SetActive(true);
    if (target == _profileButton.get()) _profileButtonNotification->SetActive(true);
    // A highlight left from an earlier sequence goes first, so that only one shade is up.
    CloseHint();
    auto close = Popups().CreateTutorialHighlightPopup({target->transform()}, {});
    // The closing action needs the connection, and the connection's listener needs the closing
    // action. The shared holder breaks the circle: it is captured empty here and filled once the
    // listener is connected below.
    auto connection = std::make_shared<Connection>();
    const Ref<FrontScreen> self = this;
    // Takes down all that the hint put up: the listener, the units notification and the highlight.
    // Disconnecting matters because the button outlives the hint, and a leftover listener would
    // close some later hint. The profile button's notification is left on.
    hintClose = [self, button, connection, close, isUnits, next](bool carryOn) {
        if (button) button->onClick.Disconnect(*connection);
        if (self && isUnits) self->_regular->unitsButtonNotification->SetActive(false);
        if (close) close();
        // With carryOn false the hint goes but next is dropped, so the sequence that asked for it
        // ends here.
        if (carryOn && next) next();
    };
    // The button's own action has opened its popup by the time this runs.
    *connection = button->onClick.Connect(this, [self] {
        if (self) self->CloseHint();
    });
}

void FrontScreen::CloseHint(bool carryOn) {
    // hintClose is emptied before the action runs. The action may call next, which may put up a
    // new hint and store a new hintClose; clearing it afterwards would lose that one. It also
    // makes a second call, or a call with no hint up, do nothing.
    if (const Action<bool> close = std::exchange(hintClose, {})) close(carryOn);
}

// Claims the one-time box behind a blocker, which is lifted as soon as an answer comes, whether
// the claim succeeded or not.
void FrontScreen::ClaimFreeBox(Action<> next) {
    Popups().ActivateBlocker(true);
    const Ref<FrontScreen> self = this;
    Profile().ClaimOneTime(
        OneTimeClaim::MysteryBoxClaim, [self, next](const DownloadResult& result, const auto&) {
            Popups().ActivateBlocker(false);
            // A retry starts the whole claim again, blocker included, with the same next.
            const auto retry = [self, next] {
                if (self) self->ClaimFreeBox(next);
            };
            // Only success carries the queue on. A failure is left to Validate, which is given the
            // retry action.
            result.Validate({.success =
                                 [self, next] {
                                     if (self)
                                         self->StartCelebrationSequence(Profile().Model->Rewards);
                                     // Outside the test of self: the queue goes on even if the
                                     // screen has gone and there is no celebration to start.
                                     if (next) next();
                                 },
                             .retry = retry});
        });
}

}  // namespace gorath
