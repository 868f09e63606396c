/*
 * Builds the level track and keeps it in step with the player's level. A level change leads to
 * `UpdateScrollData`, which remakes `_contentList` with one row per level and requests the
 * pictures of each row's first reward. The icon callbacks write into a holder shared with the row,
 * and selecting the current row afterwards makes the list fill its visible rows again. The adapter
 * turns items into rows from two templates, one of them for the current level.
 */
#include "screens/leveltrack/LevelUpRewardsContainer.h"

#include <cstdint>
#include <tuple>
#include <utility>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Panel.h"
#include "foundation/lists/Container.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "screens/leveltrack/LevelUpRewardListCell.h"
#include "service/rewards/RewardItemKinds.h"
#include "service/rewards/RewardNames.h"
#include "ui/framework/assets/UIAbstractOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

namespace {

using Holder = LevelUpCellObject::SpriteHolder;

/// The first two skills get an orb each; any others are left out.
constexpr std::size_t shownSkills = 2;

}  // namespace

void LevelUpRewardsContainer::Describe(Fields<LevelUpRewardsContainer>& fields) {
    using F = LevelUpRewardsContainer;
    fields.Base<Component>();
    fields.Add("_listView", &F::_listView);
    fields.Add("_scrollPanel", &F::_scrollPanel);
    fields.Add("_levelUpRewardListCell", &F::_levelUpRewardListCell);
    fields.Add("_levelUpRewardListCellCurrent", &F::_levelUpRewardListCellCurrent);
}
GORATH_REGISTER(LevelUpRewardsContainer);

// The choice here must match the template choice in `GetContainer`, which fills a container it is
// given without checking which template it came from.
int LevelUpRewardsContainer::LevelUpRewardsListAdapter::GetModelType(int index) const {
    return GetItem(index).isCurrentLevel ? LEVEL_CELL_CURRENT : LEVEL_CELL;
}

std::shared_ptr<Container> LevelUpRewardsContainer::LevelUpRewardsListAdapter::GetContainer(
    std::shared_ptr<Container> container, int dataIndex, bool /*isMeasurePass*/) {
    const LevelUpCellObject& item = GetItem(dataIndex);
    if (!container) {
        container = std::make_shared<Container>(
            item.isCurrentLevel ? levelUpRewardsCellCurrent.get() : levelUpRewardsCell.get());
        // Looked up by the base type, so one path serves both templates and the virtual `SetCell`
        // does the rest.
        const Ref<LevelUpRewardRow> row = container->model->GetComponent<LevelUpRewardRow>();
        // Only for a new row, and before its first fill, which needs the depths recorded by
        // `Init`.
        row->Init(scrollview.get());
        // Keeps the row with its container, so that a reused one needs no component lookup.
        container->tag = row;
    }
    // Runs on measure passes too, as the flag is ignored.
    container->tag.As<LevelUpRewardRow>()->SetCell(item);
    return container;
}

void LevelUpRewardsContainer::Awake() {
    GameManager::PlayerProfile().OnLevelChanged.Connect(
        this, [this](const PlayerLevels& levels) { UpdateScrollData(levels); });
    // Rows take their width from the root panel's clip size, so its anchors are updated before the
    // adapter can make any.
    if (const Ref<Panel> root = _listView->rootPanel()) root->UpdateAnchors();
    _adapter = std::make_unique<LevelUpRewardsListAdapter>(
        _contentList, _levelUpRewardListCell.get(), _levelUpRewardListCellCurrent.get(),
        _listView.get());
    _listView->SetAdapter(_adapter.get());
}

void LevelUpRewardsContainer::UpdateScrollData(const PlayerLevels& levelDictionary) {
    const LocalPlayer& player = *GameManager::PlayerProfile().Model;
    // Stays null when nothing is selected; the icon requests are then made with a null
    // `gorathData`.
    const std::shared_ptr<const GorathData> hero =
        player.SelectedGorath && player.SelectedGorath->Gorath
            ? player.SelectedGorath->Gorath->gorathData
            : nullptr;
    // Carries the current row's index from the first callback to the second, and is shared because
    // both may run after this method has returned. It stays 0, the top row, if no row is current.
    const auto selection = std::make_shared<int>(0);
    VAssetManager::GetAssets(
        [this, &levelDictionary, hero, selection](VAssetManager& assets) {
            const GameData& design = *GameData::current();
            if (_scrollPanel) _scrollPanel->UpdateAnchors();
            _contentList.clear();
            const LevelUpData& current = design.GetCurrentLevel(levelDictionary);
            // Wide, since the record of the levels after the last has the largest level there is.
            const std::int64_t reached = current.level;
            const auto add = [&](const LevelUpData& level, bool isCurrent, bool passed,
                                 std::string title) {
                LevelUpCellObject row{.isCurrentLevel = isCurrent,
                                      .isLevelPassed = passed,
                                      .level = level,
                                      .rewardTitle = std::move(title),
                                      .rewardName = GetRewardName(level)};
                // The requests get the holder by shared pointer, so moving the row, or the vector
                // growing, does not disturb where the pictures arrive.
                RequestPictures(assets, hero, level, row.spriteHolder);
                // Taken before the row is added, so the size is the index it is about to get: with
                // four rows present, the fifth has index 4.
                if (isCurrent) *selection = static_cast<int>(_contentList.size());
                _contentList.push_back(std::move(row));
            };
            // The record at index 0 gets no row.
            for (std::size_t i = 1; i < design.Levels.size(); ++i) {
                const LevelUpData& level = design.Levels[i];
                // Titles are one above the stored level. With `reached` at 4, level 4 is passed
                // and titled 5, level 5 is current and titled 6, and level 6 is still ahead.
                add(level, level.level == reached + 1, level.level <= reached,
                    Format(Strings::Get("LEVEL_UP_REWARD_CELL_TITLE"),
                           static_cast<std::int64_t>(level.level) + 1));
            }
            // Past the last level the loop marks no row as current, so the closing row takes that
            // part and becomes the one selected.
            if (current.level == design.Paragons->level) {
                add(current, true, false, Strings::Get("LEVEL_UP_MAX_REWARD_CELL_TITLE"));
            }
        },
        [self = Ref(this), selection] {
            // The view gets no other notice of the change: this rebuilds the rows in view.
            if (self) self->_listView->SetSelection(*selection, ContainerPivot::Top);
        });
}

void LevelUpRewardsContainer::RequestPictures(VAssetManager& assets,
                                              const std::shared_ptr<const GorathData>& hero,
                                              const LevelUpData& level,
                                              const std::shared_ptr<Holder>& holder) {
    // `front()` needs at least one reward. A currency reward passes through without a request, as
    // its row shows a widget of the template instead.
    if (level.rewards.empty()) return;
    const RewardItem* first = level.rewards.front().get();
    if (const auto* skills = dynamic_cast<const SkillRewardItem*>(first)) {
        for (std::size_t i = 0; i < skills->items.size() && i < shownSkills; ++i) {
            const SkillPointData& skill = *skills->items[i];
            // Index and depth are copied into the callback, which therefore does not depend on the
            // level's data when the icons arrive.
            assets.GetFilteredIcon(
                {.gorathData = hero, .iconType = skill.iconType},
                [holder, i, index = skill.spriteIndex,
                 depth = static_cast<int>(skill.iconType) + 1](UIAbstractOrbIconController* icons) {
                    // `std::tie` yields references, so the two assignments below write into the
                    // holder: skill 0 fills the left side, skill 1 the right.
                    auto [sprite, spriteDepth] =
                        i == 0 ? std::tie(holder->leftSprite, holder->leftSpriteDepth)
                               : std::tie(holder->rightSprite, holder->rightSpriteDepth);
                    // Without icons the picture is null, which leaves that place in the row empty.
                    sprite = icons ? icons->GetSprite(index) : nullptr;
                    spriteDepth = depth;
                });
        }
    } else if (const auto* upgrade = dynamic_cast<const UpgradeRewardItem*>(first)) {
        assets.GetFilteredIcon(
            {.gorathData = hero, .iconType = IconTypes::Upgrades},
            [holder, type = static_cast<int>(upgrade->type)](UIAbstractOrbIconController* icons) {
                holder->certerSprite = icons ? icons->GetSprite(type) : nullptr;
                holder->certerSpriteDepth = 1;
            });
    }
}

// Takes the whole reward list, whereas the picture stands for the first reward alone.
std::string LevelUpRewardsContainer::GetRewardName(const LevelUpData& level) {
    // The one helper that every list of reward names on screen goes through, so that this list
    // reads as the others do: "New Skills, 100 Gold", never the names run together at a bare
    // comma. Nothing stores or sends this text.
    return JoinRewardNames(level.rewards);
}

}  // namespace gorath
