// The main menu's popups: opening them, keeping track of the one that is open, and what their
// close buttons save.

#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/WidgetTweens.h"
#include "gamedata/GameData.h"
#include "screens/deck/UnitOrSpellSelectPopup.h"
#include "screens/mainmenu/FrontScreen.h"
#include "screens/mainmenu/MenuServices.h"
#include "screens/mainmenu/RegularFrontScreenUI.h"
#include "screens/popups/ProfilePopup.h"
#include "screens/skills/SkillTreePopup.h"
#include "screens/tournament/TournamentPopup.h"
#include "service/DownloadResult.h"
#include "tutorial/TutorialManager.h"

namespace gorath {
using namespace menu;

namespace {

/// Lifts the blocker and tells a failure, offering no retry: the player tries again by hand. A lost
/// connection is told as well: the deck and the skills are saved after their popup has closed, so
/// without a word the player would take a save that never reached the service for a done one.
void TellFailure(const DownloadResult& result) {
    Popups().ActivateBlocker(false);
    result.Validate({});
}

}  // namespace

void FrontScreen::OpenDeck() {
    const RegularFrontScreenUI& r = *_regular;
    r.unitsButtonNotification->SetActive(false);
    r.unitsButtonBadge->gameObject()->SetActive(false);
    GameManager::TutorialManager().MarkTutorialElementAsSeen("UnitsAndSpellsUnlocked");
    const Ref<FrontScreen> self = this;
    Popups().CreateUnitOrSpellSelectPopup(
        [self] {
            if (self) self->StartCelebrationSequence(Profile().Model->Rewards);
        },
        [](Action<> close) {
            Sounds().uiButtonBack.Play();
            close();
            // The popup has closed: a failure can only be told, and the choice stays on the
            // device until the next save.
            Popups().ActivateBlocker(true);
            Profile().SaveDeselectedUnitsAndSpells(
                *Profile().Model->SelectedGorath,
                [](const DownloadResult& result, const auto&) { TellFailure(result); });
        });
}

void FrontScreen::OpenShop() {
    const Ref<FrontScreen> self = this;
    Popups().CreateShopPopup(
        [self] {
            if (self) self->StartCelebrationSequence(Profile().Model->Rewards);
        },
        [](Action<> close) {
            Sounds().uiButtonBack.Play();
            close();
        });
}

void FrontScreen::OpenProfile() {
    _profileButtonNotification->SetActive(false);
    GameManager::TutorialManager().MarkTutorialElementAsSeen("ProfilePopupSeenAfterUnlock");
    const Ref<FrontScreen> self = this;
    Popups().CreateProfilePopup(
        [self] {
            if (self) self->StartCelebrationSequence(Profile().Model->Rewards);
        },
        [self](Action<> close) {
            Sounds().uiButtonBack.Play();
            if (self && self->_upgradesPurchaseAvailable) {
                self->_notificationBadgeProfile->gameObject()->SetActive(true);
            }
            close();
        });
    ProfileNotificationCheck();
}

void FrontScreen::ShowRenamePopup(const std::string& oldName, Action<> finished) {
    const Vector2 limits = Design().MinMaxRenameCharacters;
    Popups().CreateNamePopup(
        oldName, limits,
        [finished](Action<> close, std::string name) {
            Sounds().uiButtonBack.Play();
            Popups().ActivateBlocker(true);
            // Without an answer the popup stays open, so a failure of either call is only shown.
            const auto failed = TellFailure;
            Profile().UpdateName(
                name, [close, finished, failed](const DownloadResult& renamed, const auto&) {
                    if (renamed != DownloadResult::Success) return failed(renamed);
                    Profile().AddSeenTip(
                        "RenamePopupChanged",
                        [close, finished, failed](const DownloadResult& seen, const auto&) {
                            if (seen != DownloadResult::Success) return failed(seen);
                            Popups().ActivateBlocker(false);
                            close();
                            if (finished) finished();
                        });
                });
        },
        [finished](Action<> close) {
            Sounds().uiButtonBack.Play();
            close();
            if (finished) finished();
        });
}

void FrontScreen::OnOpen(Popup* popup) {
    const auto shown = dynamic_cast<FrontScreenPopup*>(popup);
    if (!shown) return;
    const bool same = shown == lastPopUp.get();
    if (lastPopUp) lastPopUp->HideWithAction();
    if (same) {
        lastPopUp = nullptr;
        return;
    }
    lastPopUp = shown;
    if (const Ref<PositionTween> tween = SideButtonTweenOf(*shown)) tween->PlayForward();
}

void FrontScreen::OnClose(Popup* popup) {
    const auto closed = dynamic_cast<FrontScreenPopup*>(popup);
    if (!closed) return;
    lastPopUp = nullptr;
    if (const Ref<PositionTween> tween = SideButtonTweenOf(*closed)) tween->PlayReverse();
    if (dynamic_cast<SkillTreePopup*>(popup)) RefreshViewBasedOnNewSkillsAvailable();
}

Ref<PositionTween> FrontScreen::SideButtonTweenOf(const FrontScreenPopup& popup) const {
    if (dynamic_cast<const TournamentPopup*>(&popup))
        return _regular->tournamentButtonTweenPosition;
    if (dynamic_cast<const UnitOrSpellSelectPopup*>(&popup))
        return _regular->unitsButtonTweenPosition;
    if (dynamic_cast<const SkillTreePopup*>(&popup)) return _regular->skillsButtonTweenPosition;
    return nullptr;
}

}  // namespace gorath
