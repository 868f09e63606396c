/*
 * Wires three tabs, tournament, country and world, to their views and fills the two leaderboards
 * from the player's profile. Init labels the tabs, gives each leaderboard a way to read its board,
 * a way to fetch it and a caption, then builds the tab group that switches the views. Show needs
 * Init to have run, since it selects a tab in that group. Presses come back as events: a tab press
 * only plays a sound here, the rewards button also opens the prizes.
 */
#include "screens/tournament/TournamentPopup.h"

#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/SafeInvoke.h"
#include "foundation/sound/GorathAudioManager.h"
#include "foundation/text/Strings.h"
#include "platform/country/CountryData.h"
#include "screens/leaderboard/LeaderBoardContainer.h"
#include "screens/tournament/TournamentContainer.h"
#include "screens/tournament/TournamentRewards.h"
#include "service/LocalPlayerManager.h"
#include "service/model/LocalPlayer.h"
#include "ui/framework/buttons/AbstractUIButtonStateHandler.h"
#include "ui/framework/buttons/UITabGroup.h"

namespace gorath {

namespace {

LocalPlayerManager& profile() {
    return GameManager::PlayerProfile();
}

/// Asks the profile for a board, and hands the board it then holds to the list.
template <class Fetch>
Action<LeaderBoardContainer::BoardReply> Fetcher(Fetch fetch, LeaderBoard LocalPlayer::* board) {
    // The closure keeps a pointer to the member, not to a board, and looks the profile up again
    // for the request and for the reply, so a model replaced during the download is read in its
    // new state. The result is passed on as it came, success or not.
    return [fetch, board](LeaderBoardContainer::BoardReply reply) {
        (profile().*fetch)([reply, board](const DownloadResult& result, const auto&) {
            reply(result, (*profile().Model).*board);
        });
    };
}

}  // namespace

void TournamentPopup::Describe(Fields<TournamentPopup>& fields) {
    fields.Base<FrontScreenPopup>();
    fields.Add("_tournamentBtnStateHandler", &TournamentPopup::_tournamentBtnStateHandler);
    fields.Add("_countryBtnStateHandler", &TournamentPopup::_countryBtnStateHandler);
    fields.Add("_globalBtnStateHandler", &TournamentPopup::_globalBtnStateHandler);
    fields.Add("_tournamentContainer", &TournamentPopup::_tournamentContainer);
    fields.Add("_tournamentRewards", &TournamentPopup::_tournamentRewards);
    fields.Add("_countryContainer", &TournamentPopup::_countryContainer);
    fields.Add("_globalContainer", &TournamentPopup::_globalContainer);
}
GORATH_REGISTER(TournamentPopup);

TournamentPopup::TournamentPopup() = default;
// Defined here because the header only forward-declares UITabGroup, and unique_ptr needs the
// complete type to delete it.
TournamentPopup::~TournamentPopup() = default;

void TournamentPopup::Init() {
    FrontScreenPopup::Init();
    SetTabLabel(*_tournamentBtnStateHandler, "LEADERBOARD_TAB_BUTTON_WEEKLY");
    SetTabLabel(*_countryBtnStateHandler, "LEADERBOARD_TAB_BUTTON_COUNTRY");
    SetTabLabel(*_globalBtnStateHandler, "LEADERBOARD_TAB_BUTTON_WORLD");

    // The local board's own entry is dereferenced here, so the profile must hold one before Init
    // runs. When no country is found for the ID, the general description stands in for its name.
    const Country* country =
        CountryData::GetCountryForID(profile().Model->LocalLeaderBoard.you->Country);
    _countryContainer->SetUp(
        []() -> const LeaderBoard& { return profile().Model->LocalLeaderBoard; },
        Fetcher(&LocalPlayerManager::GetLocalLeaderBoard, &LocalPlayer::LocalLeaderBoard),
        country ? country->name : Strings::Get("LEADERBOARD_TOP_CELL_COUNTRY_DESCRIPTION"));
    _globalContainer->SetUp(
        []() -> const LeaderBoard& { return profile().Model->GlobalLeaderBoard; },
        Fetcher(&LocalPlayerManager::GetGlobalLeaderBoard, &LocalPlayer::GlobalLeaderBoard),
        Strings::Get("LEADERBOARD_TOP_CELL_WORLD_DESCRIPTION"));

    // The order sets the indices: 0 tournament, 1 country, 2 world. Show relies on 0 being the
    // tournament.
    _tabGroup = std::make_unique<UITabGroup>(std::vector<UITabGroup::TabViewData>{
        {TabButton(*_tournamentBtnStateHandler),
         [this](bool on) { _tournamentContainer->gameObject()->SetActive(on); }},
        {TabButton(*_countryBtnStateHandler),
         [this](bool on) { _countryContainer->SetActive(on); }},
        {TabButton(*_globalBtnStateHandler), [this](bool on) { _globalContainer->SetActive(on); }},
    });
    _tabGroup->OnButtonPressed.Connect(this, [this](Button* sender) { TabButtonClicked(sender); });
    _tournamentContainer->OnRewardButtonPressed.Connect(this, [this] { RewardsButtonClicked(); });
}

void TournamentPopup::Show(Action<> callback) {
    // The popup may be gone when the base class reports back, hence the test of self; the caller's
    // callback is then not run either.
    FrontScreenPopup::Show([self = Ref(this), callback = std::move(callback)] {
        if (!self) return;
        self->_tabGroup->SetButtonAtIndexActive(0);
        self->_tournamentRewards->gameObject()->SetActive(false);
        SafeInvoke(callback);
    });
}

void TournamentPopup::TabButtonClicked(Button* /*sender*/) {
    GorathAudioManager::GetMainMenuAudio().uiButtonTab.Play();
}

void TournamentPopup::RewardsButtonClicked() {
    GorathAudioManager::GetMainMenuAudio().uiButtonSub.Play();
    _tournamentRewards->Show();
}

}  // namespace gorath
