#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/math/Color.h"
#include "base/math/Vector2.h"
#include "screens/leaderboard/LeaderBoardCellBase.h"
#include "service/model/Tournament.h"

namespace gorath {

struct FriendManagerUserChangedEventArgs;

class SpriteWidget;
class TextureWidget;
class UILabelStylesData;

struct TournamentCellData : LeaderBoardCellBase::LeaderBoardCellBaseData {
    std::shared_ptr<TournamenPlayer> tournamenPlayer;
    /// The neighbours in the list; null at its ends.
    std::shared_ptr<TournamenPlayer> AboveCellTournamenPlayer;
    std::shared_ptr<TournamenPlayer> BelowCellTournamenPlayer;
    /// From 1.
    int TournamentPlacement = 0;
    /// On the first row of a tier, the placement of the tier's last row; 0 on the others.
    int TournamentEndPlacementForSameRankPlayers = 0;
};

/// A participant of the weekly tournament. The first row of a tier carries the tier's trophy and
/// the places it covers, and tiers 3 and 4 hang as a banner down the rows of their group.
class TournamentCell : public LeaderBoardCellBaseOf<TournamentCellData> {
public:
    static constexpr int SMALL_MARGIN = 8;
    static constexpr int LARGE_MARGIN = 16;
    // Names within the atlas that the template's own sprites come from.
    static constexpr std::string_view BANNER_1_SPRITE_NAME = "banner_stone";
    static constexpr std::string_view BANNER_2_SPRITE_NAME = "banner_wood";
    static constexpr std::string_view BACKGROUND_LOCAL_PLAYER = "skilltree_backdrop_current";
    static constexpr std::string_view BACKGROUND_PLAYER = "skilltree_backdrop";

    static void Describe(Fields<TournamentCell>& fields);

    static std::string GetPlacementText(int place);
    /// Empty for a tier without a banner.
    static std::string_view GetBannerNameFromRank(int rank);

    void Init(ScrollView& scrollView) override;
    void OnRecycle() override;
    using LeaderBoardCellBaseOf::SetCell;
    void SetCell(TournamentCellData& data, bool measurePass) override;

    void SetBanner(SpriteWidget& sprite, int rank);
    /// Top margin as x, bottom margin as y.
    void SetMargin(Vector2 margin);
    void RefreshCupDataAndMargin(const TournamentCellData& data);
    void RefreshTrophieText(const TournamentCellData* data);
    void SetTrophieSpriteName(const std::string& name);
    /// A portrait that arrives later: shown when it is that of the participant of this row.
    void SocialPictureReceived(const FriendManagerUserChangedEventArgs& args);
    Ref<TextureWidget> portrait() const { return _playerFBPicture; }

private:
    Ref<SpriteWidget> _trophieIcon;
    Ref<Label> _lblTrophie;
    Ref<SpriteWidget> _trophieBanner;
    Ref<SpriteWidget> _banner;
    Ref<SpriteWidget> _bannerBottom;
    Ref<Label> _tournamentPlacement;
    Ref<TextureWidget> _playerFBPicture;
    Ref<GameObject> _iconFB;
    Ref<Label> _levelLabel;
    Ref<GameObject> _paragon_sprite;
    Ref<Label> _bpLabel;
    Ref<GameObject> _bpIcon;
    Ref<SpriteWidget> _cellBackground;
    Ref<Widget> _infoContainerWidget;
    Ref<Label> _ratingLbl;
    std::shared_ptr<UILabelStylesData> labelStylesData;
    Color _whiteColor = Color::white;
    Color _yellowColor = Color::white;
    Color _backgroundColor = Color::white;
    std::optional<int> _initialBaseWidgetHeight;
};

}  // namespace gorath
