#pragma once

#include <memory>
#include <string>

#include "screens/leaderboard/LeaderBoardCellBase.h"
#include "service/model/LeaderBoard.h"

namespace gorath {

class AlphaTween;
class FacebookFriendManager;
class TextureWidget;
struct FriendManagerStateChangedEventArgs;

struct LeaderBoardCellTopData : LeaderBoardCellBase::LeaderBoardCellBaseData {
    std::string title;
    std::string description;
    /// The player's own entry.
    std::shared_ptr<LeaderBoardPlayer> player;
    /// The entry shown before the latest reply; null once compared.
    std::shared_ptr<LeaderBoardPlayer> oldPlayer;
};

/// The player's own standing over the sky, above the list of players. A rating or a rank that
/// changed with the latest reply fades in once.
class LeaderBoardCellTop : public LeaderBoardCellBaseOf<LeaderBoardCellTopData> {
public:
    /// Between the rating and its icon.
    static constexpr int DEFAULT_PADDING = 8;
    /// The item is declared ahead of the row, which needs it complete as its base's argument.
    using LeaderBoardCellTopData = gorath::LeaderBoardCellTopData;

    static void Describe(Fields<LeaderBoardCellTop>& fields);

    void Init(ScrollView& scrollView) override;
    using LeaderBoardCellBaseOf::SetCell;
    void SetCell(LeaderBoardCellTopData& data, bool measurePass) override;

    /// When the friends are ready: the portrait again, and once more when the player's own
    /// picture arrives after that. `Init` hooks it to the friend manager, for the row's life.
    void UpdateFacebookPicture(const FacebookFriendManager* sender,
                               const FriendManagerStateChangedEventArgs& eventArgs);
    /// Sets the portrait from the social manager.
    void UpdateFacebookPicture();

    Ref<AlphaTween> ratingFlash() const { return _ratingAlphaTweener; }
    Ref<AlphaTween> rankFlash() const { return _rankAlphaTweener; }
    Ref<Splash> splash() const { return _splash; }
    Ref<TextureWidget> socialPicture() const { return _socialPicture; }

private:
    void OnEnable() override;

    Ref<Label> _descriptionLbl;
    Ref<Label> _playerNameLbl;
    Ref<Label> _playerRatingLbl;
    Ref<Transform> _playerRatingIcon;
    Ref<Label> _playerRankLbl;
    Ref<GameObject> _skyModuleContainer;
    Ref<AlphaTween> _raysAlphaTweener;
    Ref<TextureWidget> _socialPicture;
    Ref<GameObject> _paragonSprite;
    Ref<Label> _levelLbl;
    Ref<AlphaTween> _ratingAlphaTweener;
    Ref<AlphaTween> _rankAlphaTweener;
    Ref<Splash> _splash;
};

}  // namespace gorath
