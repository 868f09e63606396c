/*
 * Shows the tournament's prize tiers as pages of a list, the last tier in the game data first, and
 * opens on the player's own. TournamentRewards::Show rebuilds the rows in _dataList and sets the
 * selection; the adapter creates or refills a page and fills its cell through
 * TournamentRewardsListCell::Show. The list's Awake must come before its Show, as it attaches the
 * adapter to the scroll view. A cell copies the cup model once in its own Awake and shows it again
 * with the reward of each tier it is given.
 */
#include "screens/tournament/TournamentRewards.h"

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetTools.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "screens/shop/rewards/MysteryBoxItemKinds.h"
#include "service/LocalPlayerManager.h"
#include "service/model/LocalPlayer.h"
#include "service/rewards/RewardItemKinds.h"
#include "ui/framework/assets/UIMappings.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/mesh/UiMeshRenderer.h"

namespace gorath {

void TournamentRewardsListCell::Describe(Fields<TournamentRewardsListCell>& fields) {
    fields.Base<Component>();
    fields.Add("_baseWidget", &TournamentRewardsListCell::_baseWidget);
    fields.Add("_rankLabel", &TournamentRewardsListCell::_rankLabel);
    fields.Add("_amountsTitleLabel", &TournamentRewardsListCell::_amountsTitleLabel);
    fields.Add("_3DObjectPlaceHolder", &TournamentRewardsListCell::_3DObjectPlaceHolder);
    fields.Add("_UimeshRenderer", &TournamentRewardsListCell::_UimeshRenderer);
    fields.Add("priceAndIcons", &TournamentRewardsListCell::priceAndIcons);
}
GORATH_REGISTER(TournamentRewardsListCell);

void TournamentRewardsListCell::Awake() {
    _amountsTitleLabel->text = Strings::Get("TOURNAMENT_REWARDS_DESCRIPTION");
    // The reward model loads at once from the resources, so the cup is there for the first fill.
    VAssetManager::GetAssets([this](VAssetManager& assets) {
        assets.GetRewardModelResource(TournamentRewardItem(), [this](MysteryBoxItem* model) {
            if (!model) return;
            // Each cell has its own copy of the model, moved to the placeholder's layer. Without a
            // model _item stays null, and Show fills in just the rank and the amounts.
            const Ref<GameObject> copy = AddChild(*_3DObjectPlaceHolder, model->gameObject());
            ExtensionMethods::SetLayerRecursively(copy.get(), _3DObjectPlaceHolder->layer());
            _item = copy->GetComponent<TournamentMysteryBoxItem>();
            if (_UimeshRenderer) _UimeshRenderer->RefreshRenderers(false);
        });
    });
}

void TournamentRewardsListCell::Show(const TournamentRewardData& data) {
    // Tiers count from 0 and the label from 1, so tier 0 reads as rank 1.
    _rankLabel->text = Format(Strings::Get("TOURNAMENT_REWARDS_RANK"), data.rank.Tier + 1);
    priceAndIcons.Populate(data.rank.rewards);
    if (!_item) return;
    // The callback captures copies of these references instead of the cell, so it does not depend
    // on the cell still being there; both are tested before use.
    const Ref<TournamentMysteryBoxItem> cup = _item;
    const Ref<UiMeshRenderer> mesh = _UimeshRenderer;
    cup->Show(
        UIMappings::GetRewardItemWrapper(std::make_shared<TournamentRewardItem>(data.rank.Tier)),
        [cup, mesh] {
            if (mesh) mesh->RefreshRenderers(true);
            // A page filled again keeps its cup bobbing where it was.
            if (cup && !(cup->_obj && cup->_obj->isTracking())) cup->PlayIdle();
        });
}

void TournamentRewards::Describe(Fields<TournamentRewards>& fields) {
    fields.Base<Component>();
    fields.Add("_cellPrefab", &TournamentRewards::_cellPrefab);
    fields.Add("_scrollView", &TournamentRewards::_scrollView);
    fields.Add("_okButton", &TournamentRewards::_okButton);
    fields.Add("rewardsLabel", &TournamentRewards::rewardsLabel);
    fields.Add("_okLabel", &TournamentRewards::_okLabel);
}
GORATH_REGISTER(TournamentRewards);

TournamentRewards::TournamentRewards() = default;
TournamentRewards::~TournamentRewards() = default;

void TournamentRewards::TournamentRewardsListAdapter::MyContainer::Measure(
    bool /*includeInactive*/) {
    if (isMeasured) return;
    const auto cell = model->GetComponent<TournamentRewardsListCell>();
    const Ref<Widget> root = cell ? cell->BaseWidget() : nullptr;
    width = root ? static_cast<float>(root->width()) : 0;
    height = root ? static_cast<float>(root->height()) : 0;
    // Extents are half sizes around a centre at the origin: a 740 by 900 page gives 370 and 450. A
    // cell without a base widget measures 0 by 0 and stays so, as isMeasured is set regardless.
    bounds = {.center = {}, .extents = {width / 2, height / 2, 0}};
    isMeasured = true;
}

std::shared_ptr<Container> TournamentRewards::TournamentRewardsListAdapter::GetContainer(
    std::shared_ptr<Container> container, int dataIndex, bool /*isMeasurePass*/) {
    // Null asks for a new page, anything else is a page to reuse. A reused one keeps its size and
    // cell and just gets the contents of the new row.
    if (!container) {
        container = std::make_shared<MyContainer>(_tournamentRewardsCellPrefab.get());
        const auto cell = container->model->GetComponent<TournamentRewardsListCell>();
        const Ref<Panel> root = _scrollview->rootPanel();
        if (cell && cell->BaseWidget() && root) {
            // The size has to be set before Measure, which reads it once. A view 640 wide gives a
            // page of 740.
            cell->BaseWidget()->SetSize(static_cast<int>(root->clipSize.x) + widgetPadding,
                                        static_cast<int>(root->clipSize.y));
        }
        // Kept in the tag so that a refill finds the cell without another component lookup.
        container->tag = cell;
    }
    if (const auto cell = container->tag.As<TournamentRewardsListCell>())
        cell->Show(GetItem(dataIndex));
    container->Measure(false);
    return container;
}

void TournamentRewards::Awake() {
    // The list view takes its own drags and presses, so no cover over it has to pass them on.
    _okButton->GetComponent<Button>()->onClick.Connect(this,
                                                       [this] { gameObject()->SetActive(false); });
    // The adapter gets _dataList by reference while it is still empty; Show changes that same
    // vector in place rather than replacing it.
    _tournamentRewardsListAdapter = std::make_unique<TournamentRewardsListAdapter>(
        _dataList, _cellPrefab.get(), _scrollView.get());
    _scrollView->SetAdapter(_tournamentRewardsListAdapter.get());
    rewardsLabel->text = Strings::Get("TOURNAMENT_REWARD_CONTAINER_TITLE");
    _okLabel->text = Strings::Get("TOURNAMENT_REWARDS_OK");
}

void TournamentRewards::Show() {
    gameObject()->SetActive(true);
    _dataList.clear();
    const std::vector<TournamentRank>& ranks = GameData::current()->TournamentRanks;
    // Walks the tiers backwards: ranks listed as 0, 1, 2 become rows 2, 1, 0, so a player in tier
    // 2 lands on row 0.
    for (auto rank = ranks.rbegin(); rank != ranks.rend(); ++rank) _dataList.push_back({*rank});
    // The rows hold copies of the tiers, so the player's tier is found by its number.
    const int own = GameManager::PlayerProfile().Model->Tournament.you->Rank.Tier;
    int selected = -1;
    for (int i = 0; i < static_cast<int>(_dataList.size()); ++i) {
        if (_dataList[i].rank.Tier == own) {
            selected = i;
            break;
        }
    }
    // -1 means no row carries the player's tier, and the list is then asked for row 0.
    _scrollView->SetSelection(std::max(selected, 0), ContainerPivot::Center, 0);
}

}  // namespace gorath
