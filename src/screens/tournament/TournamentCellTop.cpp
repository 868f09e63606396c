/*
 * Drives the head row of the tournament list, with its title, edition, rewards button and
 * countdown. Init wires the button and the fixed texts, SetCell fills in the data, and Update
 * keeps the countdown going from the profile's end date and the server's time.
 */
#include "screens/tournament/TournamentCellTop.h"

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/text/Strings.h"
#include "service/LocalPlayerManager.h"
#include "service/model/LocalPlayer.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {

void TournamentCellTop::Describe(Fields<TournamentCellTop>& fields) {
    fields.Base<LeaderBoardCellBase>();
    fields.Add("_editionLabel", &TournamentCellTop::_editionLabel);
    fields.Add("_timeLeftTitleLabel", &TournamentCellTop::_timeLeftTitleLabel);
    fields.Add("_timeLeftLabel", &TournamentCellTop::_timeLeftLabel);
    fields.Add("_rewardsButtonLabel", &TournamentCellTop::_rewardsButtonLabel);
    fields.Add("_skyModuleContainer", &TournamentCellTop::_skyModuleContainer);
    fields.Add("_rewardButton", &TournamentCellTop::_rewardButton);
    fields.Add("_raysAlphaTweener", &TournamentCellTop::_raysAlphaTweener);
}
GORATH_REGISTER(TournamentCellTop);

// Past the end the text stays at zeros instead of going negative. From one day up it gives days,
// hours and minutes without seconds; below that, 23:59:58 gives 23, 59 and 58.
std::string TournamentCellTop::TimeLeftText(TimeSpan span) {
    if (span <= TimeSpan()) return Format(Strings::Get("TOURNAMENT_TIME_LEFT_H_M_S"), 0, 0, 0);
    if (span.days() >= 1) {
        return Format(Strings::Get("TOURNAMENT_TIME_LEFT_D_H_M"), span.days(), span.hours(),
                      span.minutes());
    }
    return Format(Strings::Get("TOURNAMENT_TIME_LEFT_H_M_S"), span.hours(), span.minutes(),
                  span.seconds());
}

void TournamentCellTop::Init(ScrollView& scrollView) {
    LeaderBoardCellBase::Init(scrollView);
    // The button hears presses and clicks only; a press's hold and every drag that starts on it
    // rise to the list's drag-scroll view above the row, which so scrolls from the button too.
    _rewardButton->GetComponent<Button>()->onClick.Connect(this, [this] {
        // The data is looked up at the click, not captured here, since Init runs before SetCell
        // and the cell may be given other data later.
        if (_data) _data->CallOnButtonPressed();
    });
    _timeLeftTitleLabel->text = Strings::Get("TOURNAMENT_POPUP_TOPCELL_TIMELEFT_TITLE");
    _rewardsButtonLabel->text = Strings::Get("TOURNAMENT_POPUP_TOPCELL_TIMELEFT_REWARDS_BUTTON");
}

void TournamentCellTop::OnEnable() {
    if (!_raysAlphaTweener) return;
    // The rewind makes the rays fade from the start whenever the row is enabled, not from where
    // they stopped.
    _raysAlphaTweener->ResetToBeginning();
    _raysAlphaTweener->PlayForward();
}

void TournamentCellTop::SetCell(TournamentCellTopData& data, bool measurePass) {
    if (measurePass) return;
    // The backdrop is made on the first real fill and kept, so filling the cell again does not
    // stack a second one.
    if (!_splash) _splash = MakeSkyBackdrop(*_skyModuleContainer);
    _nameLbl->text = data.Title;
    _editionLabel->text =
        Strings::Get("TOURNAMENT_POPUP_TOPCELL_EDITION") + " " + std::to_string(data.Edition);
    // Called directly so that the countdown is right as soon as the row is filled.
    Update();
}

void TournamentCellTop::Update() {
    const DateTime end = GameManager::PlayerProfile().Model->Tournament.EndDate;
    const std::string text = TimeLeftText(end - GameManager::instance()->Server->ServerTime());
    // The label is written only when the text differs: about once a second on the last day, once a
    // minute before that.
    if (_timeLeftLabel->text != text) _timeLeftLabel->text = text;
}

}  // namespace gorath
