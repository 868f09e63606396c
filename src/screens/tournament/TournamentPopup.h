#pragma once

#include <memory>

#include "ui/framework/popups/FrontScreenPopup.h"

namespace gorath {

class AbstractUIButtonStateHandler;
class Button;
class LeaderBoardContainer;
class TournamentContainer;
class TournamentRewards;
class UITabGroup;

/// The main menu's leaderboards: the weekly tournament, the player's country and the world. Each
/// opening starts on the tournament.
class TournamentPopup : public FrontScreenPopup {
public:
    static void Describe(Fields<TournamentPopup>& fields);

    TournamentPopup();
    ~TournamentPopup() override;

    void Init() override;
    /// Once the popup is up: the weekly tab, the prizes put away, then `callback`.
    void Show(Action<> callback) override;
    void TabButtonClicked(Button* sender);
    void RewardsButtonClicked();

    Ref<LeaderBoardContainer> countryBoard() const { return _countryContainer; }
    Ref<LeaderBoardContainer> worldBoard() const { return _globalContainer; }
    Ref<TournamentContainer> standings() const { return _tournamentContainer; }
    Ref<TournamentRewards> rewards() const { return _tournamentRewards; }

private:
    Ref<AbstractUIButtonStateHandler> _tournamentBtnStateHandler;
    Ref<AbstractUIButtonStateHandler> _countryBtnStateHandler;
    Ref<AbstractUIButtonStateHandler> _globalBtnStateHandler;
    Ref<TournamentContainer> _tournamentContainer;
    Ref<TournamentRewards> _tournamentRewards;
    Ref<LeaderBoardContainer> _countryContainer;
    Ref<LeaderBoardContainer> _globalContainer;
    std::unique_ptr<UITabGroup> _tabGroup;
};

}  // namespace gorath
