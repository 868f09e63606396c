#pragma once

#include <memory>
#include <string>

#include "base/Event.h"
#include "screens/leaderboard/LeaderBoardCellBase.h"
#include "service/model/Tournament.h"

namespace gorath {

class Panel;

/// The weekly tournament tab: its participants in standing order under a head row, centred on the
/// player's own row. It follows the profile's tournament and name changes, shown or not.
class TournamentContainer : public Component {
public:
    class TournamentListAdapter : public LeaderBoardListAdapterBase {
    public:
        using LeaderBoardListAdapterBase::LeaderBoardListAdapterBase;
        /// 1 for the head row, 0 for a participant and anything else.
        int GetModelType(int index) const override;
    };

    static void Describe(Fields<TournamentContainer>& fields);

    TournamentContainer();
    ~TournamentContainer() override;

    void UpdateScrollData(const Tournament& tournament);
    void UpdateYourNameData(const std::string& name);
    void RewardButtoPressedListener() { OnRewardButtonPressed(); }

    const LeaderBoardItems& items() const { return _contentList; }
    Ref<ScrollView> list() const { return _scrollView; }
    Ref<GameObject> lockedOverlay() const { return _lockedOverlay; }

    Event<> OnRewardButtonPressed;

private:
    void Awake() override;

    Ref<ScrollView> _scrollView;
    Ref<Panel> _scrollPanel;
    Ref<GameObject> _tournamentCellPrefab;
    Ref<GameObject> _tournamentCellTopPrefab;
    Ref<Label> _tournamentLockedTitle;
    Ref<Label> _tournamentLockedDescription;
    Ref<GameObject> _lockedOverlay;
    std::unique_ptr<TournamentListAdapter> _adapter;
    LeaderBoardItems _contentList;
};

}  // namespace gorath
