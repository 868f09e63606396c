/*
 * Turns the profile's tournament into the rows of a scroll list. Awake sets up the adapter over
 * _contentList and subscribes to tournament and name changes; both events lead to
 * UpdateScrollData, which rebuilds the rows from scratch and scrolls to the player's own. Awake
 * has to come first, because the rebuild uses the adapter without a test.
 */
#include "screens/tournament/TournamentContainer.h"

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "foundation/text/Strings.h"
#include "screens/leaderboard/LeaderBoardCellBase.h"
#include "screens/tournament/TournamentCell.h"
#include "screens/tournament/TournamentCellTop.h"
#include "service/LocalPlayerManager.h"
#include "service/model/LocalPlayer.h"

namespace gorath {

void TournamentContainer::Describe(Fields<TournamentContainer>& fields) {
    fields.Base<Component>();
    fields.Add("_scrollView", &TournamentContainer::_scrollView);
    fields.Add("_scrollPanel", &TournamentContainer::_scrollPanel);
    fields.Add("_tournamentCellPrefab", &TournamentContainer::_tournamentCellPrefab);
    fields.Add("_tournamentCellTopPrefab", &TournamentContainer::_tournamentCellTopPrefab);
    fields.Add("_tournamentLockedTitle", &TournamentContainer::_tournamentLockedTitle);
    fields.Add("_tournamentLockedDescription", &TournamentContainer::_tournamentLockedDescription);
    fields.Add("_lockedOverlay", &TournamentContainer::_lockedOverlay);
}
GORATH_REGISTER(TournamentContainer);

TournamentContainer::TournamentContainer() = default;
TournamentContainer::~TournamentContainer() = default;

int TournamentContainer::TournamentListAdapter::GetModelType(int index) const {
    if (index < 0 || index >= GetCount()) return 0;
    // The row's data type tells the two kinds of cell apart, so a new kind of row needs its own
    // number here.
    return dynamic_cast<const TournamentCellTopData*>(GetItem(index).get()) ? 1 : 0;
}

void TournamentContainer::Awake() {
    _tournamentLockedTitle->text = Strings::Get("TOURNAMENT_LOCKED_TITLE");
    _tournamentLockedDescription->text = Strings::Get("TOURNAMENT_LOCKED_DESCRIPTION");
    LocalPlayerManager& profile = GameManager::PlayerProfile();
    profile.OnTournamentChanged.Connect(
        this, [this](const Tournament& tournament) { UpdateScrollData(tournament); });
    profile.OnNameChanged.Connect(this,
                                  [this](const std::string& name) { UpdateYourNameData(name); });
    if (const Ref<Panel> root = _scrollView->rootPanel()) root->UpdateAnchors();
    _adapter = std::make_unique<TournamentListAdapter>(_contentList, _scrollView.get());
    _scrollView->SetAdapter(_adapter.get());
}

void TournamentContainer::UpdateYourNameData(const std::string& /*name*/) {
    // The name itself is not used: the whole list is rebuilt from the profile's tournament, which
    // also brings the view back to the player's row.
    UpdateScrollData(GameManager::PlayerProfile().Model->Tournament);
}

void TournamentContainer::UpdateScrollData(const Tournament& tournament) {
    // The list is emptied and the adapter told before the test for players, so a tournament
    // without any leaves no old rows under the overlay.
    _contentList.clear();
    _adapter->NotifyDataSetChanged(0);
    if (tournament.Players.empty()) {
        _lockedOverlay->SetActive(true);
        return;
    }
    _lockedOverlay->SetActive(false);
    if (_scrollPanel) _scrollPanel->UpdateAnchors();

    auto top = std::make_shared<TournamentCellTopData>();
    top->prefab = _tournamentCellTopPrefab;
    top->Title = Strings::Get("TOURNAMENT_POPUP_TOPCELL_TITLE");
    // Count 0 is shown as edition 1.
    top->Edition = tournament.Count + 1;
    top->OnButtonPressed.Connect(this, [this] { RewardButtoPressedListener(); });
    _contentList.push_back(std::move(top));

    std::shared_ptr<TournamentCellData> previous;
    std::shared_ptr<TournamentCellData> groupStart;
    int placement = 0;
    // Players must come sorted by tier, as a group ends wherever the tier changes. With tiers 1,
    // 2, 2, 3, the second row closes the first group at place 1, the fourth closes the second
    // group at 3, and the line after the loop closes the last one at 4.
    for (const auto& participant : tournament.Players) {
        auto row = std::make_shared<TournamentCellData>();
        row->prefab = _tournamentCellPrefab;
        row->tournamenPlayer = participant;
        row->TournamentPlacement = ++placement;
        if (previous) {
            // The links go to the participants, not to the rows, so neighbouring rows do not keep
            // each other alive.
            row->AboveCellTournamenPlayer = previous->tournamenPlayer;
            previous->BelowCellTournamenPlayer = participant;
        }
        if (!groupStart) {
            groupStart = row;
        } else if (participant->Rank.Tier != groupStart->tournamenPlayer->Rank.Tier) {
            groupStart->TournamentEndPlacementForSameRankPlayers = placement - 1;
            groupStart = row;
        }
        _contentList.push_back(row);
        // The move leaves row empty, so it must stay the last use of it.
        previous = std::move(row);
    }
    // No later tier change closes the last group. groupStart is set here, since an empty
    // tournament has returned above.
    groupStart->TournamentEndPlacementForSameRankPlayers = placement;

    // Index 0 is the head row, the fallback when the player takes no part. As the head is counted,
    // the player in place 3 has index 3.
    int own = 0;
    for (int i = 0; i < static_cast<int>(_contentList.size()); ++i) {
        const auto* row = dynamic_cast<const TournamentCellData*>(_contentList[i].get());
        if (row && row->tournamenPlayer->playerType == TournamenPlayer::PlayerType::ActivePlayer) {
            own = i;
            break;
        }
    }
    const GameObject* cell = _tournamentCellPrefab.get();
    const Ref<Widget> rowWidget = cell ? cell->GetComponent<Widget>() : nullptr;
    const float rowHeight = rowWidget ? static_cast<float>(rowWidget->height()) : 0;
    const Ref<Panel> root = _scrollView->rootPanel();
    const float viewHeight = root ? root->clipSize.y : 0;
    // The offset centres the row: a view of 800 and a row of 100 give 350. The height is the
    // prefab's own, without the margins a cell adds.
    _scrollView->SetSelection(own, ContainerPivot::None, viewHeight / 2 - rowHeight / 2);
}

}  // namespace gorath
