/*
 * Runs one leaderboard tab, from selection to the filled list. Selecting the tab puts a top row
 * with the cached standing into `_contentList` and asks for the board; the reply then updates that
 * row and appends the players. The list is changed in place, and the adapter is told afterwards.
 * `_requestMade` spans the time between request and reply, so reselecting the tab or pressing
 * retry cannot start a second request meanwhile.
 */
#include "screens/leaderboard/LeaderBoardContainer.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "foundation/text/Strings.h"
#include "screens/leaderboard/LeaderBoardCell.h"
#include "screens/leaderboard/LeaderBoardCellTop.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

void LeaderBoardContainer::Describe(Fields<LeaderBoardContainer>& fields) {
    fields.Base<Component>();
    fields.Add("_scrollView", &LeaderBoardContainer::_scrollView);
    fields.Add("_scrollPanel", &LeaderBoardContainer::_scrollPanel);
    fields.Add("_tournamentCellPrefab", &LeaderBoardContainer::_tournamentCellPrefab);
    fields.Add("_tournamentCellTopPrefab", &LeaderBoardContainer::_tournamentCellTopPrefab);
    fields.Add("_spinner", &LeaderBoardContainer::_spinner);
    fields.Add("_retryButton", &LeaderBoardContainer::_retryButton);
    fields.Add("_retryButtonLbl", &LeaderBoardContainer::_retryButtonLbl);
}
GORATH_REGISTER(LeaderBoardContainer);

LeaderBoardContainer::LeaderBoardContainer() = default;
LeaderBoardContainer::~LeaderBoardContainer() = default;

// The type follows the item's class, not its position; an index out of range counts as a player
// row.
int LeaderBoardContainer::LeaderBoardListAdapter::GetModelType(int index) const {
    if (index < 0 || index >= GetCount()) return 0;
    return dynamic_cast<const LeaderBoardCellTopData*>(GetItem(index).get()) ? 1 : 0;
}

void LeaderBoardContainer::Awake() {
    _retryButtonLbl->text = Strings::Get("POPOUP_RETRY");
    // The anchors are brought up to date before the adapter can make rows, because rows take their
    // width from the list.
    if (const Ref<Panel> root = _scrollView->rootPanel()) root->UpdateAnchors();
    _adapter = std::make_unique<LeaderBoardListAdapter>(_contentList, _scrollView.get());
    _scrollView->SetAdapter(_adapter.get());
    _retryButton->GetComponent<Button>()->onClick.Connect(this, [this] { GenerateRequest(); });
}

void LeaderBoardContainer::SetUp(std::function<const LeaderBoard&()> getCurrentData,
                                 Action<BoardReply> getData, std::string topCellDescription) {
    _getCurrentData = std::move(getCurrentData);
    _getData = std::move(getData);
    _topCellDescription = std::move(topCellDescription);
}

void LeaderBoardContainer::SetActive(bool active) {
    if (_scrollPanel) _scrollPanel->UpdateAnchors();
    gameObject()->SetActive(active);
    if (!active) return;
    // Starting from an empty list keeps the players of an earlier visit from showing twice once
    // the reply appends its rows.
    _contentList.clear();
    auto top = std::make_shared<LeaderBoardCellTopData>();
    top->prefab = _tournamentCellTopPrefab;
    top->title = Strings::Get("TOURNAMENT_POPUP_TOPCELL_TITLE");
    top->description = _topCellDescription;
    if (_getCurrentData) top->player = _getCurrentData().you;
    _contentList.push_back(std::move(top));
    // `_adapter` is made in `Awake`, which must have run by now.
    _adapter->NotifyDataSetChanged(0);
    GenerateRequest();
}

void LeaderBoardContainer::GenerateRequest() {
    // Set ahead of the guard below, so a tab that is selected again while its request is still out
    // shows the spinner too.
    _spinner->SetActive(true);
    _retryButton->SetActive(false);
    if (_requestMade || !_getData) return;
    // Raised before the call: if the reply came at once, raising it afterwards would undo the
    // reset in `OnReply` and block later requests.
    _requestMade = true;
    _getData([self = Ref(this)](const DownloadResult& result, const LeaderBoard& data) {
        // The reply may outlive the tab, so the reference is tested first.
        if (self) self->OnReply(result, data);
    });
}

void LeaderBoardContainer::OnReply(const DownloadResult& result, const LeaderBoard& data) {
    // Cleared even for a reply that is then dropped because the tab is hidden; otherwise the next
    // selection could not ask again.
    _requestMade = false;
    if (!gameObject()->activeInHierarchy()) return;
    _spinner->SetActive(false);
    if (result != DownloadResult::Success) {
        _retryButton->SetActive(true);
        return;
    }
    if (_contentList.empty()) return;
    if (const auto top = std::dynamic_pointer_cast<LeaderBoardCellTopData>(_contentList.front())) {
        // The cached entry becomes the one to compare with. If the cache said 1200 points and the
        // reply says 1250, the top row fades its rating in; with no cached entry nothing fades.
        top->oldPlayer = top->player;
        top->player = data.you;
    }
    for (const auto& entry : data.Players) {
        auto row = std::make_shared<LeaderBoardCellData>();
        row->prefab = _tournamentCellPrefab;
        row->player = entry;
        // Compares pointers, not contents: the highlighted entry is the very object that the board
        // holds as `you`.
        row->highlightEnabled = entry == data.you;
        _contentList.push_back(std::move(row));
    }
    // A rebuild already waiting for the end of the frame will pick up these rows as well, so a
    // second is not started.
    if (!_notifyDataSerChangedCoroutine.isRunning())
        _notifyDataSerChangedCoroutine = StartTask(NotifyDataSetChanged());
}

Task LeaderBoardContainer::NotifyDataSetChanged() {
    co_await EndOfFrame();
    _adapter->NotifyDataSetChanged(0);
}

}  // namespace gorath
