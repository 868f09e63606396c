/*
 * Describes the root document's fields, checks its lists of records for nulls and gathers the
 * reward lists spread over the meta-game settings. RequireNoGaps checks an outer list before it
 * follows that list's pointers into inner ones, and RewardLists relies on the same order. The
 * first null found ends the check with an exception.
 */
#include "gamedata/StaticGameData.h"

#include "gamedata/meta/LevelUpData.h"
#include "gamedata/meta/TournamentRank.h"
#include "gamedata/spells/UnitSpellData.h"

#include <fmt/format.h>
#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string_view>

namespace gorath {

void StaticGameData::Describe(Fields<StaticGameData>& fields) {
    fields.Add("settings", &StaticGameData::settings);
    fields.Add("goraths", &StaticGameData::goraths);
    fields.Add("units", &StaticGameData::units);
    fields.Add("spells", &StaticGameData::spells);
    fields.Add("skillPointGroups", &StaticGameData::skillPointGroups);
    fields.Add("tutorialMatches", &StaticGameData::tutorialMatches);
    fields.Add("metaGameSettings", &StaticGameData::metaGameSettings);
}

namespace {

// Accepts any range of pointers, including a view, and an empty one passes. The message names the
// kind of record but not its position.
template <class List>
void RequireAll(const List& records, std::string_view what) {
    if (std::ranges::all_of(records, [](const auto& record) { return record != nullptr; })) return;
    throw std::runtime_error(fmt::format("The design data has a null among its {}", what));
}

void RequireItems(const AncientBoxes::AncientBoxSettings& box) {
    for (const auto& category : box.Categories) {
        for (const auto& bundle : category.Bundles) {
            RequireAll(
                bundle.Rewards | std::views::transform(&AncientBoxes::AncientBoxReward::item),
                "box rewards");
        }
    }
}

}  // namespace

void StaticGameData::RequireNoGaps() const {
    RequireAll(goraths, "heroes");
    RequireAll(units, "units");
    RequireAll(spells, "spells");
    RequireAll(skillPointGroups, "skill rows");
    RequireAll(tutorialMatches, "tutorial matches");
    RequireAll(metaGameSettings.ConsumableBundles, "bundles");
    RequireAll(metaGameSettings.VideoConsumableBundles, "bundles");
    RequireAll(metaGameSettings.AncientBoxBundles, "bundles");
    // From here on the checks follow pointers found in the lists above, so they must stay below
    // them. RewardLists also follows the video bundles unchecked.
    for (const auto& hero : goraths) RequireAll(hero->skins, "skins");
    for (const auto& row : skillPointGroups) RequireAll(row->skillPoints, "skills");
    for (const RewardItems* rewards : RewardLists()) RequireAll(*rewards, "rewards");
    for (const auto& box : metaGameSettings.AncientBoxesSettings.settings) RequireItems(box);
    for (const auto& spell : spells) {
        // Only unit spells have their effects checked; for other spells the cast gives null and
        // they are passed over.
        if (const auto* unitSpell = dynamic_cast<const UnitSpellData*>(spell.get()))
            RequireAll(unitSpell->effects, "spell effects");
    }
}

std::vector<const RewardItems*> StaticGameData::RewardLists() const {
    const MetaGameData& meta = metaGameSettings;
    // The element type is deduced from these two addresses. It matches the return type only
    // because meta is const, which makes them pointers to const.
    std::vector lists{&meta.LevelsContent.paragons.rewards, &meta.dailyChallengeReward.Rewards};
    for (const LevelUpData& level : meta.LevelsContent.levelUps) lists.push_back(&level.rewards);
    for (const TournamentRank& rank : meta.TournamentRanks) lists.push_back(&rank.rewards);
    // Binding by reference matters: the address must be that of the list inside the document, not
    // of a copy that ends with the loop. The pointers hold as long as the document lives and its
    // containers are not changed.
    for (const auto& [key, gift] : meta.OneTimeClaimables) lists.push_back(&gift.Rewards);
    for (const auto& bundle : meta.VideoConsumableBundles) lists.push_back(&bundle->rewards);
    // This bundle is optional, so a null here is skipped and not treated as a gap.
    if (meta.MainScreenVideoBundle) lists.push_back(&meta.MainScreenVideoBundle->rewards);
    return lists;
}

}  // namespace gorath
