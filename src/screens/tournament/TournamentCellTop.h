#pragma once

#include <string>

#include "base/Event.h"
#include "base/time/TimeSpan.h"
#include "screens/leaderboard/LeaderBoardCellBase.h"

namespace gorath {

class AlphaTween;

struct TournamentCellTopData : LeaderBoardCellBase::LeaderBoardCellBaseData {
    void CallOnButtonPressed() { OnButtonPressed(); }

    std::string Title;
    int Edition = 0;
    Event<> OnButtonPressed;
};

/// The head of the tournament list over the sky: the season, the time left and the way to the
/// prizes.
class TournamentCellTop : public LeaderBoardCellBaseOf<TournamentCellTopData> {
public:
    static void Describe(Fields<TournamentCellTop>& fields);

    /// The countdown's text for the time left until the end.
    static std::string TimeLeftText(TimeSpan span);

    void Init(ScrollView& scrollView) override;
    using LeaderBoardCellBaseOf::SetCell;
    void SetCell(TournamentCellTopData& data, bool measurePass) override;

private:
    void OnEnable() override;
    void Update() override;

    Ref<Label> _editionLabel;
    Ref<Label> _timeLeftTitleLabel;
    Ref<Label> _timeLeftLabel;
    Ref<Label> _rewardsButtonLabel;
    Ref<GameObject> _skyModuleContainer;
    Ref<GameObject> _rewardButton;
    Ref<AlphaTween> _raysAlphaTweener;
    Ref<Splash> _splash;
};

}  // namespace gorath
