#pragma once

#include <memory>
#include <string>

#include "screens/leaderboard/LeaderBoardCellBase.h"
#include "service/model/LeaderBoard.h"

namespace gorath {

class SpriteWidget;

struct LeaderBoardCellData : LeaderBoardCellBase::LeaderBoardCellBaseData {
    std::shared_ptr<LeaderBoardPlayer> player;
    /// This entry is the player's own.
    bool highlightEnabled = false;
};

/// A player on a leaderboard: position, name, rating, level and country flag.
class LeaderBoardCell : public LeaderBoardCellBaseOf<LeaderBoardCellData> {
public:
    /// The item is declared ahead of the row, which needs it complete as its base's argument.
    using LeaderBoardCellData = gorath::LeaderBoardCellData;

    static void Describe(Fields<LeaderBoardCell>& fields);

    using LeaderBoardCellBaseOf::SetCell;
    void SetCell(LeaderBoardCellData& data, bool measurePass) override;
    void OnRecycle() override;

    /// Shows the flag of the country with that code. An unknown code shows none.
    Task LoadFlag(std::string countryID);

    Ref<SpriteWidget> flag() const { return _flag; }

private:
    Ref<Label> _positionLbl;
    Ref<Label> _ratingLbl;
    Ref<GameObject> _userHighlight;
    Ref<GameObject> _paragonSprite;
    Ref<Label> _levelLbl;
    Ref<SpriteWidget> _flag;
    TaskHandle loading;
};

}  // namespace gorath
