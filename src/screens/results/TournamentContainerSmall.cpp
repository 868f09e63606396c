/*
 * Shows a tournament's players in a scrolling list with the player's own row in the middle. A
 * tournament change rebuilds the item list, with a spacer first and one item per player after it,
 * and the adapter then fills new or reused rows from it. Each row keeps a copy of its item, so
 * that it can be changed and refreshed in place while the stars land. Row heights vary, so a row
 * is filled before it is measured.
 */
#include "screens/results/TournamentContainerSmall.h"

#include <algorithm>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/lists/Container.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "platform/social/SocialManager.h"
#include "service/LocalPlayerManager.h"
#include "ui/framework/labels/LabelStyles.h"
#include "ui/framework/labels/UILabelStylesData.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

namespace {

// The null test comes first because the spacer has no player.
bool IsPlayer(const TournamentCellObject& item) {
    return item.tournamenPlayer &&
           item.tournamenPlayer->playerType == TournamenPlayer::PlayerType::ActivePlayer;
}

// Gives an index into the item list, spacer included, or -1 when the player isn't in it.
int PlayerIndex(const std::vector<TournamentCellObject>& items) {
    const auto found = std::ranges::find_if(items, IsPlayer);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// A row measured by its root widget, every time, since its height follows its item.
class MyContainer : public Container {
public:
    using Container::Container;

    void Measure(bool /*includeInactive*/) override {
        // The tag must hold the row by now; GetContainer sets it right after creating the
        // container.
        const Ref<Widget> root = tag.As<TournamentCellSmall>()->BaseWidget();
        width = static_cast<float>(root->width());
        height = static_cast<float>(root->height());
        // The second value is half the size: a row of 300 by 80 gets 150 and 40.
        bounds = Bounds{Vector3::zero, {width / 2, height / 2, 0}};
        isMeasured = true;
    }
};

// Falls back to white when the styles or the named entry are missing, so a row stays readable
// without them.
Color TintOf(const UILabelStylesData* styles, std::string_view name) {
    const UILabelStyleColorAndEffects* style =
        styles ? styles->GetColorAndEffectsStyle(name) : nullptr;
    return style ? style->ColorTint() : Color::white;
}

}  // namespace

void TournamentCellSmall::Describe(Fields<TournamentCellSmall>& fields) {
    fields.Add("_baseWidget", &TournamentCellSmall::_baseWidget);
    fields.Add("_trophieIcon", &TournamentCellSmall::_trophieIcon);
    fields.Add("_lblTrophie", &TournamentCellSmall::_lblTrophie);
    fields.Add("_lblName", &TournamentCellSmall::_lblName);
    fields.Add("_playerFBPicture", &TournamentCellSmall::_playerFBPicture);
    fields.Add("_iconFB", &TournamentCellSmall::_iconFB);
    fields.Add("_bpLabel", &TournamentCellSmall::_bpLabel);
    fields.Add("_bpIcon", &TournamentCellSmall::_bpIcon);
    fields.Add("_container", &TournamentCellSmall::_container);
    fields.Add("_backgrounSprite", &TournamentCellSmall::_backgrounSprite);
    fields.Add("labelStylesData", &TournamentCellSmall::labelStylesData);
}
GORATH_REGISTER(TournamentCellSmall);

// Runs once per row, before its first fill, which needs the colours and the height read here.
void TournamentCellSmall::Init(ScrollView* /*scrollView*/) {
    _whiteColor = TintOf(labelStylesData.get(), "White");
    _yellowColor = TintOf(labelStylesData.get(), "Yellow");
    _backgroundColor = TintOf(labelStylesData.get(), "BackgroundColor");
    // Must be read before SetUpCellData, which changes the widget's height; afterwards it could be
    // the spacer's.
    _originalHeight = _baseWidget->height();
    // Drags reach the list's scroll view by themselves.
}

Ref<Transform> TournamentCellSmall::BpIconTransform() const {
    return _bpIcon->transform();
}

void TournamentCellSmall::SetCell(const TournamentCellObject& item) {
    _tournamentContainer = item;
    SetUpCellData(item);
}

// Fills the widgets but doesn't keep the item, so a caller that wants Refresh to show it must
// store it first, as SetCell and the adapter do. Since rows are reused, both the visible and the
// hidden state are set each time.
void TournamentCellSmall::SetUpCellData(const TournamentCellObject& item) {
    const std::shared_ptr<TournamenPlayer>& player = item.tournamenPlayer;
    _container->SetActive(player != nullptr);
    // The spacer keeps its height and shows nothing.
    _backgrounSprite->SetEnabled(player != nullptr);
    // For the spacer the old texts and colours stay as they were; the container that holds them is
    // off.
    if (player) {
        const bool isYou = IsPlayer(item);
        _playerFBPicture->mainTexture =
            GameManager::SocialManager().GetProfilePictureForId(player->FaceBookId);
        // Without a picture the plain face behind it shows, and the name stays beside it.
        _playerFBPicture->gameObject()->SetActive(_playerFBPicture->mainTexture != nullptr);
        _iconFB->SetEnabled(player->playerType == TournamenPlayer::PlayerType::Friend);
        _lblName->text = player->name;
        _lblName->color = isYou ? _yellowColor : _whiteColor;
        _bpLabel->text = std::to_string(player->BattlePoints);
        _backgrounSprite->SetSpriteName(isYou ? BACKGROUND_LOCAL_PLAYER : BACKGROUND_PLAYER);
        _backgrounSprite->color = isYou ? Color::white : _backgroundColor;
        // Places 1 to 3 show the rank's icon in place of the number. Place 4 shows the text "4",
        // and the empty name passed below hides the icon.
        const bool podium = item.TournamentPlacement >= 1 && item.TournamentPlacement <= 3;
        _lblTrophie->SetEnabled(!podium);
        _lblTrophie->text = std::to_string(item.TournamentPlacement);
        SetTrophieSpriteName(podium ? player->Rank.SmallIconName : std::string_view{});
    }
    // A row that last served as the spacer, at 15, gets its original height back here when it is
    // reused for a player.
    _baseWidget->SetHeight(item.OverrideHeight.value_or(_originalHeight));
    // The anchors are updated after the height, since they depend on it.
    ExtensionMethods::ResetAndUpdateAnchors(_baseWidget.get(), true);
}

// An empty name hides the icon and leaves its last sprite in place.
void TournamentCellSmall::SetTrophieSpriteName(std::string_view name) {
    _trophieIcon->SetEnabled(!name.empty());
    if (name.empty()) return;
    _trophieIcon->SetSpriteName(name);
    // Fits the widget to the new sprite's own size, as the icons need not share one.
    _trophieIcon->MakePixelPerfect();
}

void TournamentContainerSmall::Describe(Fields<TournamentContainerSmall>& fields) {
    fields.Add("_listView", &TournamentContainerSmall::_listView);
    fields.Add("_listCollider", &TournamentContainerSmall::_listCollider);
    fields.Add("_scrollPanel", &TournamentContainerSmall::_scrollPanel);
    fields.Add("_tournamentCellPrefab", &TournamentContainerSmall::_tournamentCellPrefab);
    fields.Add("_listEmptyLabel", &TournamentContainerSmall::_listEmptyLabel);
}
GORATH_REGISTER(TournamentContainerSmall);

// Prepares the list before any data is shown: UpdateScrollData needs the adapter created here.
void TournamentContainerSmall::Awake() {
    GameManager::PlayerProfile().OnTournamentChanged.Connect(
        this, &TournamentContainerSmall::UpdateScrollData);
    _listEmptyLabel->text = Strings::Get("TOURNAMENT_MIN_1_MATCH_WON_TO_ENTER");
    if (const Ref<Panel> root = _listView->rootPanel()) root->UpdateAnchors();
    // The adapter works on _contentList itself, so items added through it are the ones PlayerIndex
    // searches.
    _adapter = std::make_unique<TournamentListAdapter>(_contentList, _tournamentCellPrefab.get(),
                                                       _listView.get());
    _listView->SetAdapter(_adapter.get());
}

// Rebuilds the whole list from the tournament, in the order of its players, and scrolls to the
// player's own row.
void TournamentContainerSmall::UpdateScrollData(const Tournament& tournament) {
    if (_listCollider) _listCollider->SetEnabled(false);
    _scrollPanel->UpdateAnchors();
    _adapter->Clear();
    // The spacer takes index 0, so the player in place 3 sits at index 3.
    _adapter->AddItem({.OverrideHeight = TOP_MARGIN});
    int placement = 0;
    // The place is the position in Players, counted from 1; it isn't derived from the points here.
    for (const auto& player : tournament.Players)
        _adapter->AddItem({.tournamenPlayer = player, .TournamentPlacement = ++placement});
    _listEmptyLabel->gameObject()->SetActive(tournament.Players.empty());

    // If the player isn't listed, the -1 becomes 0 and the list stays at its top, on the spacer.
    const int selection = std::max(PlayerIndex(_contentList), 0);
    const float clipHeight = _scrollPanel->clipSize.y;
    const float rowHeight = static_cast<float>(
        _tournamentCellPrefab->GetComponent<TournamentCellSmall>()->BaseWidget()->height());
    // The offset puts the row's middle at the view's middle: with a view of 400 and a row of 80 it
    // is 200 - 40 = 160. The height comes from the template, since no row need exist yet.
    _listView->SetSelection(selection, ContainerPivot::None, clipHeight / 2 - rowHeight / 2);
}

// Finds the player's item first and then the active row bound to that index. The result holds only
// for the moment, because scrolling can bind the row to another item, so callers ask again for
// each use.
Ref<TournamentCellSmall> TournamentContainerSmall::GetVisiblePlayerCell() const {
    const int index = PlayerIndex(_contentList);
    if (index < 0) return {};
    for (const auto& row : _listView->GetActiveContainers()) {
        if (row->dataIndex == index) return row->tag.As<TournamentCellSmall>();
    }
    return {};
}

TournamentContainerSmall::TournamentListAdapter::TournamentListAdapter(
    std::vector<TournamentCellObject>& list, const GameObject* prefab, ScrollView* scrollView)
    : ListAdapter(list), _prefab(prefab), _scrollView(scrollView) {}

// Creates a row when the list has none to reuse, otherwise refills the one it passes in. A
// measuring pass does the same work, as the height is known only after the fill.
std::shared_ptr<Container> TournamentContainerSmall::TournamentListAdapter::GetContainer(
    std::shared_ptr<Container> container, int dataIndex, bool /*isMeasurePass*/) {
    if (!container) {
        container = std::make_shared<MyContainer>(_prefab);
        const Ref<TournamentCellSmall> row = container->model->GetComponent<TournamentCellSmall>();
        row->Init(_scrollView.get());
        // Both the code below and MyContainer::Measure reach the row through this tag.
        container->tag = row;
    }
    const Ref<TournamentCellSmall> row = container->tag.As<TournamentCellSmall>();
    // Stores a copy in the row, which is what Refresh reads later; changes made to it don't reach
    // the list.
    row->item() = GetItem(dataIndex);
    row->SetUpCellData(GetItem(dataIndex));
    // Has to follow the fill, which sets the height being measured.
    container->Measure(false);
    return container;
}

}  // namespace gorath
