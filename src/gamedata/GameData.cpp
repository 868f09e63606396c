/*
 * Builds the game's read model from the design data and answers lookups on it. Convert leads the
 * way: it selects heroes and ancients, lays the data's property tables over the defaults, takes
 * the meta settings, and finally fills in the rewards. That order matters, because handing out
 * skill rows needs the skills and levels, and completing rewards needs the ancients and box
 * tables. The world holds the current model, which is never null, since SetCurrent puts a default
 * one in place of null.
 */
#include "gamedata/GameData.h"

#include "engine/scene/World.h"
#include "gamedata/meta/GeneralMetaData.h"
#include "gamedata/orbs/OrbReference.h"
#include "service/rewards/RewardItemKinds.h"
#include "tutorial/records/TutorialRuleData.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace gorath {

namespace {

using TutorialMatches = std::vector<std::shared_ptr<TutorialMatchData>>;

// Whoever reads before the first SetCurrent gets a model with the default properties.
struct CurrentGameData {
    std::shared_ptr<GameData> model = std::make_shared<GameData>();
};

/// The records that a deck names and that can be dealt, leaving out what is unknown.
template <class Record, class Reference>
auto ResolveDeck(const std::vector<Reference>& deck,
                 const std::vector<std::shared_ptr<Record>>& records) {
    std::vector<std::shared_ptr<Record>> resolved;
    for (const Reference& reference : deck) {
        const auto found = std::ranges::find_if(records, [&](const auto& record) {
            // Decided at compile time: records of a type without such a field skip the test, so
            // one template serves both units and spells.
            if constexpr (requires { record->isSpawn; }) {
                if (record->isSpawn) return false;
            }
            return record->ID == reference.orbID;
        });
        // The deck's order and repeats are kept: a deck of 5, 9, 5 without a record 9 gives record
        // 5 twice, as the same shared object.
        if (found != records.end()) resolved.push_back(*found);
    }
    return resolved;
}

template <class Record, class Deck>
void SortByFirstAppearance(std::vector<std::shared_ptr<Record>>& orbs,
                           const TutorialMatches& matches, Deck TutorialRuleData::* deck) {
    // The decks of all matches in a row, in match order. An orb's sort key is the iterator to its
    // first entry here, and iterators into one list compare by position. With 7, 3, 7 handed out,
    // the orbs 3, 5, 7 become 7, 3, 5. Orbs that are never handed out keep their order among
    // themselves, because the sort is stable.
    std::vector<int> handedOut;
    for (const auto& match : matches) {
        for (const OrbReference& orb : match->rules.*deck) handedOut.push_back(orb.orbID);
    }
    // An orb that is never handed out finds the end of the list, and so comes last.
    std::ranges::stable_sort(
        orbs, {}, [&](const auto& orb) { return std::ranges::find(handedOut, orb->ID); });
}

std::vector<std::shared_ptr<Gorath>> PlayableHeroes(const StaticGameData& data) {
    std::vector<std::shared_ptr<Gorath>> heroes;
    for (const auto& record : data.goraths) {
        if (record->isDevGorath) continue;
        Gorath hero{record, ResolveDeck(record->units, data.units),
                    ResolveDeck(record->spells, data.spells), record->skins};
        // Sorts the hero's own lists, which ResolveDeck has just made. The decks in the design
        // data keep their order, while the unit and spell records stay shared.
        GameData::SortUnitsBasedOnTutorial(hero.units, data.tutorialMatches);
        GameData::SortSpellsBasedOnTutorial(hero.spells, data.tutorialMatches);
        heroes.push_back(std::make_shared<Gorath>(std::move(hero)));
    }
    return heroes;
}

std::vector<std::shared_ptr<AncientUnit>> PlayableAncients(const StaticGameData& data) {
    const auto& properties = data.metaGameSettings.ancientProperties.ancientProperties;
    std::vector<std::shared_ptr<AncientUnit>> ancients;
    for (const auto& unit : data.units) {
        if (!unit->ancient || unit->devUnit || unit->isSpawn) continue;
        AncientUnit& ancient = *ancients.emplace_back(std::make_shared<AncientUnit>());
        ancient.unitData = unit;
        // An ancient without an entry is still listed, with default meta data.
        if (properties.contains(unit->ID)) ancient.metaData = properties.at(unit->ID);
    }
    return ancients;
}

template <class Table>
void Overlay(Table& table, const Table& entries) {
    // Replaces entry by entry, so a kind that `entries` lacks keeps what the table held. That is
    // how the defaults outlast design data that names only some kinds.
    for (const auto& [kind, entry] : entries) table[kind] = entry;
}

}  // namespace

GameData::GameData() {
    // The defaults of an empty MetaGameData go in first, so every model has them. Convert later
    // lays the real data over them.
    TakeProperties(MetaGameData());
}

std::shared_ptr<GameData> GameData::Convert(std::shared_ptr<StaticGameData> staticGameData,
                                            const AbPercentages& abTests) {
    auto model = std::make_shared<GameData>();
    // Without design data the caller still gets a model, holding the defaults, and not null.
    if (!staticGameData) return model;
    const StaticGameData& data = *staticGameData;
    // Stands before everything else because the code below follows the records' pointers without
    // testing them.
    data.RequireNoGaps();

    model->Goraths = PlayableHeroes(data);
    model->AncientsUnits = PlayableAncients(data);
    // Unlike the two lists above, this one also keeps development and spawned units.
    model->AllUnits = data.units;
    model->Skills = data.skillPointGroups;
    model->WinsNeededToCompleteTutorial = static_cast<int>(data.tutorialMatches.size());
    model->abPercentages = {{"ab_skip_tutorial", abTests.abSkipTutorial},
                            {"ab_purchase_removes_ads", abTests.abPurchaseRemovesAds},
                            {"ab_display_shopicon", abTests.abDisplayShopIcons},
                            {"ab_break_losing_streak", abTests.abBreakLosingStreak}};
    model->TakeProperties(data.metaGameSettings);
    model->TakeMetaSettings(staticGameData);

    model->HandSkillRowsToRewards();
    // Works on the design data's reward items in place. Where the model holds a pointer to the
    // same item, it sees the completed one too.
    for (const RewardItems* rewards : data.RewardLists()) {
        for (const auto& reward : *rewards) model->CompleteReward(*reward);
    }
    return model;
}

void GameData::TakeProperties(const MetaGameData& meta) {
    Overlay(GameCurrencyEnumProperties, meta.GameCurrencyProperties);
    Overlay(ConsumablesEnumProperties, meta.ConsumableProperties);
    Overlay(UpgradablesEnumProperties, meta.UpgradeablesProperties);
    Overlay(DestructibleStatTypeEnumProperties, meta.DestructibleStatTypeEnumProperties);
}

void GameData::TakeMetaSettings(const std::shared_ptr<StaticGameData>& data) {
    MetaGameData& meta = data->metaGameSettings;
    // Each member shares its object, and with it the design data, which it keeps alive.
    const auto share = [&]<class T>(T& member) {
        // The pointer leads to the member but counts as an owner of the whole design data, so it
        // stays valid after the caller has dropped its own pointer.
        return SharedMember<T>(std::shared_ptr<T>(data, &member));
    };
    // The track and its paragon record are the read model's own copies, so that the numbers they
    // give the skill unlocks stay here: the offline service credits the design data's amounts, one
    // row for each unlock.
    Levels = meta.LevelsContent.levelUps;
    Paragons = meta.LevelsContent.paragons;
    GameTips = share(meta.GameTips);
    AncientBoxesProperties = share(meta.AncientBoxProperties);
    AncientBundles = share(meta.AncientBoxBundles);
    AncientBoxesSettings = share(meta.AncientBoxesSettings);
    TournamentRanks = share(meta.TournamentRanks);
    DailyChallengeReward = share(meta.dailyChallengeReward);
    ConsumableBundles = share(meta.ConsumableBundles);
    VideoBundles = share(meta.VideoConsumableBundles);
    // Without a bundle in the data, the model's own default stays.
    if (meta.MainScreenVideoBundle) FrontScreenVideoBundle = meta.MainScreenVideoBundle;
    CelebrationProperties = share(meta.CelebrationProperties);
    PostMatches = share(meta.PostTutorials);

    const GeneralMetaData& general = meta.generalData;
    NotificationTimeLowerBound = general.NotificationTimeLowerBound;
    NotificationTimeUpperBound = general.NotificationTimeUpperBound;
    DailyChallengeReminderUTCTime = general.DailyChallengeReminderUTCTime;
    TimeUntilTournamentFinishedReminder = general.TimeUntilTournamentFinishedReminder;
    TournamentRefreshTime = general.TournamentRefreshTime;
    MinMaxRenameCharacters = general.MinMaxRenameCharacters;
    DESELECTED_UNIT_LIMIT = general.DeselectUnitLimit;
    DESELECTED_SPELL_LIMIT = general.DeselectSpellLimit;

    // Truncated toward zero, and limited to the largest int: the default 2^31 becomes 2^31 - 1.
    using Limits = std::numeric_limits<int>;
    const double longestName =
        std::clamp<double>(std::trunc(MinMaxRenameCharacters.y), Limits::min(), Limits::max());
    // The cast relies on the clamping before it, since converting a double beyond the range of int
    // is undefined.
    Profanity.List =
        ProfanityList::GetOptimizedList(meta.ProfanityList.List, static_cast<int>(longestName));
}

// Gives each skill reward the next row of `Skills`, in three passes that share one counter. With
// one skill reward in the paragon record, two on the track and five rows, the record first takes
// row 1 without a number, the track takes rows 2 and 3, and the record then gets row 4 together
// with its number. The first pass thus shifts the numbers on the track, and leaving it out would
// renumber every unlock there.
void GameData::HandSkillRowsToRewards() const {
    std::size_t row = 0;
    const auto handOut = [&](LevelUpData& level, bool numbered) {
        for (auto& reward : level.rewards) {
            const auto* design = dynamic_cast<const SkillRewardItem*>(reward.get());
            // Rewards of other kinds stay as they are. Once the rows are used up, so do the
            // remaining skill rewards, with the items and amount they have by then.
            if (!design || row == Skills.size()) continue;
            // A copy takes the number, for the design data's item grants a single row: numbered
            // in place, the unlock of the n-th row would open n rows in the offline service.
            auto skill = std::make_shared<SkillRewardItem>(*design);
            skill->items = Skills[row++]->skillPoints;
            // The counter has already moved past the row taken, so the numbers start from 1:
            // `Skills[0]` goes with amount 1.
            if (numbered) skill->Amount = static_cast<int>(row);
            reward = std::move(skill);
        }
    };
    handOut(*Paragons, false);
    for (LevelUpData& level : *Levels) handOut(level, true);
    handOut(*Paragons, true);
}

// Fills in what a reward names only by its ID. A box gets a copy of its property record, while a
// token reward shares the model's ancient. An ID that is not found leaves the reward unchanged, as
// does any other kind of reward.
void GameData::CompleteReward(RewardItem& reward) const {
    if (auto* box = dynamic_cast<AncientBoxRewardItem*>(&reward)) {
        if (const AncientBoxProperty* kind = FindBoxProperty(box->AncientBoxId))
            box->property = *kind;
    } else if (auto* tokens = dynamic_cast<AncientTokenRewardItem*>(&reward)) {
        if (auto unit = FindAncientUnit(tokens->AncientId)) tokens->ancientUnit = std::move(unit);
    }
}

// The reference is to the world's own pointer, which SetCurrent replaces. Code that must stay with
// one model across such a change needs its own copy of the pointer.
const std::shared_ptr<GameData>& GameData::current() {
    return World::Get<CurrentGameData>().model;
}

void GameData::SetCurrent(std::shared_ptr<GameData> gameData) {
    World::Get<CurrentGameData>().model =
        gameData ? std::move(gameData) : std::make_shared<GameData>();
}

void GameData::SortUnitsBasedOnTutorial(std::vector<std::shared_ptr<UnitData>>& units,
                                        const TutorialMatches& matches) {
    SortByFirstAppearance(units, matches, &TutorialRuleData::playerUnits);
}

void GameData::SortSpellsBasedOnTutorial(std::vector<std::shared_ptr<SpellData>>& spells,
                                         const TutorialMatches& matches) {
    SortByFirstAppearance(spells, matches, &TutorialRuleData::playerSpells);
}

// Looks only among the playable heroes, so the ID of a development hero gives null just like an
// unknown one.
std::shared_ptr<Gorath> GameData::FindGorath(int gorathID) const {
    for (const auto& hero : Goraths) {
        if (hero->gorathData->ID == gorathID) return hero;
    }
    return nullptr;
}

// Null also for a unit that exists but is not a playable ancient, such as a spawned one.
std::shared_ptr<AncientUnit> GameData::FindAncientUnit(int unitID) const {
    for (const auto& ancient : AncientsUnits) {
        if (ancient->unitData->ID == unitID) return ancient;
    }
    return nullptr;
}

// Goes in two steps: the box ID finds the box's settings, and the property ID in them finds the
// kind. Null when either step finds nothing. The result points into the model's table and is not
// the caller's to keep beyond it.
const AncientBoxProperty* GameData::FindBoxProperty(const std::string& boxID) const {
    const auto& boxes = AncientBoxesSettings->settings;
    const auto box = std::ranges::find(boxes, boxID, &AncientBoxes::AncientBoxSettings::ID);
    if (box == boxes.end()) return nullptr;
    const auto kind =
        std::ranges::find(AncientBoxesProperties, box->AncientBoxProperty, &AncientBoxProperty::ID);
    return kind == AncientBoxesProperties.end() ? nullptr : &*kind;
}

int GameData::UpgradeEffectiveValue(UpgradeablesConstants kind, int upgradeTier) const {
    const UpgradeablesConstantsProperties& upgrade = UpgradablesEnumProperties.at(kind);
    // Grows by the same amount with each tier: a start of 10 and a multiplier of 5 give 10 at tier
    // 0 and 20 at tier 2.
    return upgrade.startingUpgradeConstant + upgradeTier * upgrade.upgradeMultipliers;
}

DateTime GameData::GenerateNotificationTimeBasedonBounds(DateTime date) const {
    const TimeSpan time = date.timeOfDay();
    // Both bounds count as inside. With bounds of 9:00 and 21:00, 14:30 is returned unchanged,
    // while 3:00 and 23:00 both become 21:00 on the same day.
    if (time >= NotificationTimeLowerBound && time <= NotificationTimeUpperBound) return date;
    return date.date() + NotificationTimeUpperBound;
}

}  // namespace gorath
