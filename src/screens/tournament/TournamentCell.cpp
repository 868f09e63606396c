/*
 * Fills one participant's row of the tournament list and shapes it by the tiers of its neighbours.
 * SetCell writes the player's details on a real pass, then on either kind of pass calls
 * RefreshCupDataAndMargin, where LayoutOf picks the trophy, the banner piece and the margins. Init
 * has to run first: it resolves the colours that SetCell paints with and subscribes to portraits
 * that arrive later. Cells are reused, so a fill turns parts off as well as on.
 */
#include "screens/tournament/TournamentCell.h"

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "foundation/text/Strings.h"
#include "platform/friends/IFriendManager.h"
#include "platform/social/SocialManager.h"
#include "ui/framework/labels/LabelStyles.h"
#include "ui/framework/labels/UILabelStylesData.h"

namespace gorath {

namespace {

/// Each row part that the tier layout shows or hides.
struct Layout {
    bool trophy;
    // The banner is made of three sprites: the head on a group's first row, the middle between,
    // the bottom on its last row. At most one of the three flags is set.
    bool head;
    bool middle;
    bool bottom;
    Vector2 margin;
};

// Compares the row's tier with those above and below; a missing neighbour below counts as another
// tier. With tiers 1, 3, 3, 3, 4 down the list, the rows get: trophy, margins 8 and 16; trophy and
// banner head, 16 and 8; middle, 0 and 8; bottom, 0 and 16; trophy, 16 and 16. The caller must
// have checked tournamenPlayer, which is read here without a test.
Layout LayoutOf(const TournamentCellData& data) {
    constexpr float small = TournamentCell::SMALL_MARGIN;
    constexpr float large = TournamentCell::LARGE_MARGIN;
    const int tier = data.tournamenPlayer->Rank.Tier;
    const auto& above = data.AboveCellTournamenPlayer;
    const auto& below = data.BelowCellTournamenPlayer;
    const bool belowSame = below && below->Rank.Tier == tier;
    if (!above) return {true, false, false, false, {small, large}};
    if (above->Rank.Tier == tier) {
        return belowSame ? Layout{false, false, true, false, {0, small}}
                         : Layout{false, false, false, true, {0, large}};
    }
    return belowSame ? Layout{true, true, false, false, {large, small}}
                     : Layout{true, false, false, false, {large, large}};
}

Color TintOf(const UILabelStylesData* styles, std::string_view name) {
    // White stands in when there is no style data or no style of that name.
    const UILabelStyleColorAndEffects* style =
        styles ? styles->GetColorAndEffectsStyle(name) : nullptr;
    return style ? style->ColorTint() : Color::white;
}

}  // namespace

void TournamentCell::Describe(Fields<TournamentCell>& fields) {
    fields.Base<LeaderBoardCellBase>();
    fields.Add("_trophieIcon", &TournamentCell::_trophieIcon);
    fields.Add("_lblTrophie", &TournamentCell::_lblTrophie);
    fields.Add("_trophieBanner", &TournamentCell::_trophieBanner);
    fields.Add("_banner", &TournamentCell::_banner);
    fields.Add("_bannerBottom", &TournamentCell::_bannerBottom);
    fields.Add("_tournamentPlacement", &TournamentCell::_tournamentPlacement);
    fields.Add("_playerFBPicture", &TournamentCell::_playerFBPicture);
    fields.Add("_iconFB", &TournamentCell::_iconFB);
    fields.Add("_levelLabel", &TournamentCell::_levelLabel);
    fields.Add("_paragon_sprite", &TournamentCell::_paragon_sprite);
    fields.Add("_bpLabel", &TournamentCell::_bpLabel);
    fields.Add("_bpIcon", &TournamentCell::_bpIcon);
    fields.Add("_cellBackground", &TournamentCell::_cellBackground);
    fields.Add("_infoContainerWidget", &TournamentCell::_infoContainerWidget);
    fields.Add("_ratingLbl", &TournamentCell::_ratingLbl);
    fields.Add("labelStylesData", &TournamentCell::labelStylesData);
}
GORATH_REGISTER(TournamentCell);

std::string TournamentCell::GetPlacementText(int place) {
    switch (place) {
        case 1: return Strings::Get("TOURNAMENT_PLACEMENT_FIRST");
        case 2: return Strings::Get("TOURNAMENT_PLACEMENT_SECOND");
        case 3: return Strings::Get("TOURNAMENT_PLACEMENT_THIRD");
        default: break;
    }
    // Zero and negative places come out as the bare number; from 4 up the number goes into the
    // translated pattern.
    if (place <= 0) return std::to_string(place);
    return Format(Strings::Get("TOURNAMENT_PLACEMENT_FORTH_OR_MORE"), place);
}

std::string_view TournamentCell::GetBannerNameFromRank(int rank) {
    switch (rank) {
        case 3: return BANNER_1_SPRITE_NAME;
        case 4: return BANNER_2_SPRITE_NAME;
        default: return {};
    }
}

void TournamentCell::Init(ScrollView& scrollView) {
    LeaderBoardCellBase::Init(scrollView);
    _whiteColor = TintOf(labelStylesData.get(), "White");
    _yellowColor = TintOf(labelStylesData.get(), "Yellow");
    _backgroundColor = TintOf(labelStylesData.get(), "BackgroundColor");
    GameManager::SocialManager().friendsUserChanged.Connect(
        this,
        [this](const FriendManagerUserChangedEventArgs& args) { SocialPictureReceived(args); });
}

void TournamentCell::SocialPictureReceived(const FriendManagerUserChangedEventArgs& args) {
    if (!_data || !_data->tournamenPlayer || !args.user) return;
    // The changed user need not be the one in this row, and the cell may have moved on to another
    // participant since, so the id is compared with the data held now.
    if (args.user->id() != _data->tournamenPlayer->FaceBookId) return;
    _playerFBPicture->mainTexture = args.user->portrait();
    _playerFBPicture->MarkChanged();
}

void TournamentCell::OnRecycle() {
    // Without data, SocialPictureReceived ignores a portrait that arrives while the cell is out of
    // use.
    _data = nullptr;
}

void TournamentCell::SetCell(TournamentCellData& data, bool measurePass) {
    if (!data.tournamenPlayer) return;
    const TournamenPlayer& player = *data.tournamenPlayer;
    // Texts, colours and pictures wait for the real pass. The call after this block runs on both,
    // because the margins change the row's height.
    if (!measurePass) {
        using enum TournamenPlayer::PlayerType;
        _playerFBPicture->mainTexture =
            GameManager::SocialManager().GetProfilePictureForId(player.FaceBookId);
        _playerFBPicture->MarkChanged();
        _iconFB->SetActive(player.playerType == Friend);
        ShowLevel(player.levelData, *_levelLabel, *_paragon_sprite);
        _nameLbl->text = player.name;
        _bpLabel->text = std::to_string(player.BattlePoints);
        _ratingLbl->text = std::to_string(player.Rating);

        const bool own = player.playerType == ActivePlayer;
        _nameLbl->color = _bpLabel->color = own ? _yellowColor : _whiteColor;
        _nameLbl->MarkChanged();
        _bpLabel->MarkChanged();
        _cellBackground->SetSpriteName(own ? BACKGROUND_LOCAL_PLAYER : BACKGROUND_PLAYER);
        _cellBackground->color = own ? Color::white : _backgroundColor;
        _cellBackground->MarkChanged();
        _tournamentPlacement->text = std::to_string(data.TournamentPlacement);
    }
    RefreshCupDataAndMargin(data);
}

void TournamentCell::RefreshCupDataAndMargin(const TournamentCellData& data) {
    const Layout layout = LayoutOf(data);
    const TournamentRank& rank = data.tournamenPlayer->Rank;
    _trophieIcon->gameObject()->SetActive(layout.trophy);
    if (layout.trophy) {
        SetTrophieSpriteName(rank.IconName);
        RefreshTrophieText(&data);
    } else {
        RefreshTrophieText(nullptr);
    }
    const std::pair<SpriteWidget*, bool> banners[] = {
        {_trophieBanner.get(), layout.head},
        {_banner.get(), layout.middle},
        {_bannerBottom.get(), layout.bottom},
    };
    for (const auto& [banner, shown] : banners) {
        // This switch has to come before SetBanner, which may turn the sprite off again: a group
        // of tier 2 has a head in its layout but no banner name, so its sprite must end up hidden.
        banner->gameObject()->SetActive(shown);
        if (shown) SetBanner(*banner, rank.Tier);
    }
    SetMargin(layout.margin);
}

void TournamentCell::SetBanner(SpriteWidget& sprite, int rank) {
    const std::string_view name = GetBannerNameFromRank(rank);
    if (name.empty()) {
        sprite.gameObject()->SetActive(false);
        return;
    }
    sprite.SetSpriteName(name);
}

void TournamentCell::SetMargin(Vector2 margin) {
    // The height is remembered at the first call and the margins are added to that, not to the
    // current height; otherwise a reused cell would grow with each fill. From 100, margins 16 and
    // 8 give 124, and a later 0 and 8 give 108.
    if (!_initialBaseWidgetHeight) _initialBaseWidgetHeight = _baseWidget->height();
    const int top = static_cast<int>(margin.x);
    const int bottom = static_cast<int>(margin.y);
    _baseWidget->SetHeight(*_initialBaseWidgetHeight + static_cast<int>(margin.x + margin.y));
    if (_infoContainerWidget->topAnchor) _infoContainerWidget->topAnchor->absolute = -top;
    if (_infoContainerWidget->bottomAnchor) _infoContainerWidget->bottomAnchor->absolute = bottom;
    _infoContainerWidget->UpdateAnchors();
}

void TournamentCell::RefreshTrophieText(const TournamentCellData* data) {
    _lblTrophie->gameObject()->SetActive(data != nullptr);
    if (!data) return;
    const int first = data->TournamentPlacement;
    const int last = data->TournamentEndPlacementForSameRankPlayers;
    _lblTrophie->text =
        last - first <= 0 ? GetPlacementText(first) : Format("{0}-{1}", first, last);
}

void TournamentCell::SetTrophieSpriteName(const std::string& name) {
    _trophieIcon->SetSpriteName(name);
    _trophieIcon->MakePixelPerfect();
}

}  // namespace gorath
