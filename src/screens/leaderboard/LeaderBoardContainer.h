#pragma once

#include <memory>
#include <string>

#include "screens/leaderboard/LeaderBoardCellBase.h"
#include "service/DownloadResult.h"
#include "service/model/LeaderBoard.h"

namespace gorath {

class Panel;

/// One leaderboard tab: the player's cached standing at once, then the fresh board, with a spinner
/// while it is asked for and a retry button when that fails.
class LeaderBoardContainer : public Component {
public:
    using BoardReply = Action<const DownloadResult&, const LeaderBoard&>;

    class LeaderBoardListAdapter : public LeaderBoardListAdapterBase {
    public:
        using LeaderBoardListAdapterBase::LeaderBoardListAdapterBase;
        /// 1 for the top row, 0 for a player and anything else.
        int GetModelType(int index) const override;
    };

    static void Describe(Fields<LeaderBoardContainer>& fields);

    LeaderBoardContainer();
    ~LeaderBoardContainer() override;

    /// Once, before the first activation.
    void SetUp(std::function<const LeaderBoard&()> getCurrentData, Action<BoardReply> getData,
               std::string topCellDescription);
    /// By the tab group: on selection the list shows the cached board and asks for a fresh one.
    void SetActive(bool active);
    /// One request at a time; also what the retry button does.
    void GenerateRequest();
    /// Rebuilds the list at the end of the frame.
    Task NotifyDataSetChanged();

    const LeaderBoardItems& items() const { return _contentList; }
    Ref<GameObject> spinner() const { return _spinner; }
    Ref<GameObject> retryButton() const { return _retryButton; }
    Ref<ScrollView> list() const { return _scrollView; }

private:
    void Awake() override;
    void OnReply(const DownloadResult& result, const LeaderBoard& data);

    Ref<ScrollView> _scrollView;
    Ref<Panel> _scrollPanel;
    Ref<GameObject> _tournamentCellPrefab;
    Ref<GameObject> _tournamentCellTopPrefab;
    Ref<GameObject> _spinner;
    Ref<GameObject> _retryButton;
    Ref<Label> _retryButtonLbl;
    LeaderBoardItems _contentList;
    std::unique_ptr<LeaderBoardListAdapter> _adapter;
    std::function<const LeaderBoard&()> _getCurrentData;
    Action<BoardReply> _getData;
    std::string _topCellDescription;
    TaskHandle _notifyDataSerChangedCoroutine;
    bool _requestMade = false;
};

}  // namespace gorath
