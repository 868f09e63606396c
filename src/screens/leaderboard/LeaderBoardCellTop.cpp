/*
 * Fills the row that shows the player's own standing, with texts, level, portrait and sky. A fill
 * comes through the typed `SetCell`, which compares the entry with the one shown before and lets a
 * changed rating or rank fade in. The portrait also has a path of its own: `Init` connects the row
 * to the friends' state, and a ready state sets the picture again without a new fill.
 */
#include "screens/leaderboard/LeaderBoardCellTop.h"

#include <memory>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetTweens.h"
#include "foundation/text/Strings.h"
#include "platform/social/SocialManager.h"
#include "ui/framework/splashes/Splash.h"

namespace gorath {

// `_splash` is not listed, since `SetCell` makes it at run time.
void LeaderBoardCellTop::Describe(Fields<LeaderBoardCellTop>& fields) {
    fields.Base<LeaderBoardCellBase>();
    fields.Add("_descriptionLbl", &LeaderBoardCellTop::_descriptionLbl);
    fields.Add("_playerNameLbl", &LeaderBoardCellTop::_playerNameLbl);
    fields.Add("_playerRatingLbl", &LeaderBoardCellTop::_playerRatingLbl);
    fields.Add("_playerRatingIcon", &LeaderBoardCellTop::_playerRatingIcon);
    fields.Add("_playerRankLbl", &LeaderBoardCellTop::_playerRankLbl);
    fields.Add("_skyModuleContainer", &LeaderBoardCellTop::_skyModuleContainer);
    fields.Add("_raysAlphaTweener", &LeaderBoardCellTop::_raysAlphaTweener);
    fields.Add("_socialPicture", &LeaderBoardCellTop::_socialPicture);
    fields.Add("_paragonSprite", &LeaderBoardCellTop::_paragonSprite);
    fields.Add("_levelLbl", &LeaderBoardCellTop::_levelLbl);
    fields.Add("_ratingAlphaTweener", &LeaderBoardCellTop::_ratingAlphaTweener);
    fields.Add("_rankAlphaTweener", &LeaderBoardCellTop::_rankAlphaTweener);
}
GORATH_REGISTER(LeaderBoardCellTop);

void LeaderBoardCellTop::Init(ScrollView& scrollView) {
    LeaderBoardCellBase::Init(scrollView);
    SocialManager& social = GameManager::SocialManager();
    social.friendsStateChanged.Connect(
        this, [this, &social](const FriendManagerStateChangedEventArgs& eventArgs) {
            UpdateFacebookPicture(social.facebookFriendManager.get(), eventArgs);
        });
}

void LeaderBoardCellTop::UpdateFacebookPicture(
    const FacebookFriendManager* /*sender*/, const FriendManagerStateChangedEventArgs& eventArgs) {
    if (eventArgs.state != FriendManagerState::Ready) return;
    UpdateFacebookPicture();
    GameManager::SocialManager().RefreshWhenPictureArrives(this,
                                                           [this] { UpdateFacebookPicture(); });
}

// The rays start over whenever the row is enabled; a template without that tween simply has none.
void LeaderBoardCellTop::OnEnable() {
    if (!_raysAlphaTweener) return;
    _raysAlphaTweener->ResetToBeginning();
    _raysAlphaTweener->PlayForward();
}

void LeaderBoardCellTop::SetCell(LeaderBoardCellTopData& data, bool measurePass) {
    // Leaving here on a measure pass also keeps `oldPlayer` for the real fill, which would
    // otherwise find nothing to compare and skip the fade.
    if (measurePass || !data.player) return;
    // Made on the first real fill and kept, so that later fills do not stack a second sky in the
    // container.
    if (!_splash) _splash = MakeSkyBackdrop(*_skyModuleContainer);
    const LeaderBoardPlayer& player = *data.player;
    _nameLbl->text = data.title;
    _descriptionLbl->text = data.description;
    _playerNameLbl->text = player.name;

    _playerRatingLbl->text =
        Format(Strings::Get("LEADERBOARD_TOP_CELL_RATING"), player.RatingPoints);
    // The icon follows the printed text, so the text has to be set first. With the label at x 40
    // and a text 60 wide, the icon goes to 40 + 60 + 8 = 108; its y and z stay.
    const Vector3 icon = _playerRatingIcon->localPosition();
    _playerRatingIcon->SetLocalPosition({_playerRatingLbl->transform()->localPosition().x +
                                             _playerRatingLbl->printedSize().x + DEFAULT_PADDING,
                                         icon.y, icon.z});

    // Ranks count from 0, so rank 0 reads as 1; a negative rank leaves the label blank.
    _playerRankLbl->text =
        player.Rank < 0 ? "" : Format(Strings::Get("LEADERBOARD_CELL_RANK"), player.Rank + 1);

    // Both tweens go to their end state first, so an unchanged value stands fully faded in even if
    // an earlier fade was cut short.
    _ratingAlphaTweener->Sample(1);
    _rankAlphaTweener->Sample(1);
    if (data.oldPlayer) {
        if (data.oldPlayer->RatingPoints != player.RatingPoints) {
            _ratingAlphaTweener->ResetToBeginning();
            _ratingAlphaTweener->PlayForward();
        }
        if (data.oldPlayer->Rank != player.Rank) {
            _rankAlphaTweener->ResetToBeginning();
            _rankAlphaTweener->PlayForward();
        }
        // Dropped once compared, so that a `Refresh` or another fill with the same item does not
        // play the fade again.
        data.oldPlayer = nullptr;
    }
    UpdateFacebookPicture();
    ShowLevel(player.levelData, *_levelLbl, *_paragonSprite);
}

void LeaderBoardCellTop::UpdateFacebookPicture() {
    _socialPicture->mainTexture = GameManager::SocialManager().GetProfilePicture();
    _socialPicture->MarkChanged();
}

}  // namespace gorath
