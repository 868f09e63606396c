/*
 * Reads a design-data document twice, then tests rules that span several records, and gathers
 * every mistake as a line of text. The first read yields the records whose ids `NameChecker`
 * collects, so it has to be complete before the second, strict read can look names up.
 * `RuleChecker` then works on the records of the first read and appends to the same list. The
 * registered check puts the shipped document through this path and logs each line.
 */
#include "drive/lint/DesignDataLint.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "base/Log.h"
#include "drive/lint/Lint.h"
#include "engine/scene/ContentFiles.h"
#include "gamedata/StaticDataManager.h"
#include "service/rewards/RewardItemKinds.h"

namespace gorath::drive {
namespace {

/// Slots in the hand for each type of orb. The deal never puts one kind into two of them.
constexpr int handSize = 2;

/// A strict read that looks up every field that names something.
class NameChecker : public ReadContext {
public:
    // The base's switches are set here, while the error handler is left for the caller to set
    // before reading. The names are copied into `known`, so neither argument has to outlive the
    // constructor.
    NameChecker(const StaticGameData& data, const Json& texts) {
        typeNames = true;
        isStrict = true;
        for (const auto& [key, text] : texts.AsObject()) Know("text", key);
        for (const auto& hero : data.goraths) Know("hero", hero->ID);
        for (const auto& spell : data.spells) Know("spell", spell->ID);
        for (const auto& unit : data.units) {
            Know("unit", unit->ID);
            // An ancient is known under both kinds, so a field that names an "ancient" turns down
            // the id of an ordinary unit, while a field that names a "unit" takes either.
            if (unit->ancient) Know("ancient", unit->ID);
        }
        const MetaGameData& meta = data.metaGameSettings;
        for (const auto& box : meta.AncientBoxesSettings.settings) Know("box", box.ID);
        for (const auto& kind : meta.AncientBoxProperties) Know("box kind", kind.ID);
    }

    void NoteName(const FieldInfo& field, const Json& value) override {
        // Compared in the written form that `Know` stores. Both sides go through `Json::ToString`,
        // so numeric ids and text keys can share one set; change one side and the other must
        // follow.
        const std::string name = value.ToString();
        if (value == Json("") || known.contains({field.namedKind, name})) return;
        throw JsonError(fmt::format("no {} {}", field.namedKind, name));
    }

private:
    void Know(std::string_view kind, const Json& name) { known.emplace(kind, name.ToString()); }

    // The kind is held as a view, not a copy, so `Know` must be given text that outlives the set,
    // such as the literals in the constructor.
    std::set<std::pair<std::string_view, std::string>> known;
};

/// The rules that the game relies on and that no single field shows.
class RuleChecker {
public:
    // Keeps references only: the data and the list must outlive the checker.
    RuleChecker(const StaticGameData& checked, std::vector<std::string>& found)
        : data(checked), meta(checked.metaGameSettings), mistakes(found) {}

    // A broken rule is noted and the checks go on, so one run lists the mistakes of all of them.
    // None may therefore rely on an earlier one having passed.
    void CheckAll() {
        Require(!data.settings.aiProfiles.empty(), "settings", "no computer profile");
        Require(!meta.TournamentRanks.empty(), "TournamentRanks", "no ranks");
        CheckIds(data.goraths, "hero");
        CheckIds(data.units, "unit");
        CheckIds(data.spells, "spell");
        CheckPositions(data.tutorialMatches, &TutorialMatchData::ID, "tutorialMatches");
        CheckPositions(meta.ConsumableBundles, &IBundlePack::BundleId, "ConsumableBundles");
        for (const auto& hero : data.goraths) CheckHero(*hero);
        for (const auto& unit : data.units) CheckUnit(*unit);
        for (const auto& match : data.tutorialMatches) CheckTutorial(*match);
        CheckAncientsStayOffered();
        CheckLevelTrack();
        CheckSkillRows();
        CheckUpgradePrices();
    }

private:
    void Require(bool holds, std::string_view where, std::string_view problem) {
        if (!holds) mistakes.push_back(fmt::format("{}: {}", where, problem));
    }

    template <class List>
    void CheckIds(const List& records, std::string_view kind) {
        // The first record with an id passes and each later one with the same id is reported. The
        // range test takes 0 to 255, so 256 and -1 both fail.
        std::set<int> ids;
        for (const auto& record : records) {
            const std::string where = fmt::format("{} {}", kind, record->ID);
            Require(ids.insert(record->ID).second, where, "the id is taken");
            Require(std::in_range<std::uint8_t>(record->ID), where, "the id must fit into a byte");
        }
    }

    template <class List, class Id>
    void CheckPositions(const List& records, Id id, std::string_view where) {
        // The position advances on a mismatch too, so one wrong id costs one complaint: ids 0, 5,
        // 2 report only the second record, while 0, 2, 3 report the last two.
        int position = 0;
        for (const auto& record : records) {
            Require((*record).*id == position++, where, "each id must be its record's position");
        }
    }

    /// Counts the kinds of orb of which a deck would hold at least one.
    template <class Deck, class List>
    static int CountKinds(const Deck& deck, const List& records) {
        // Walks the records rather than the deck, so copies count once: a deck of 5, 5, 7 holds
        // two kinds. Records with a rarity of 0 or less, and deck entries that match no record,
        // add nothing.
        return static_cast<int>(std::ranges::count_if(records, [&](const auto& record) {
            return record->rarity > 0 && Holds(deck, record->ID);
        }));
    }

    template <class Deck>
    static bool Holds(const Deck& deck, int orbID) {
        return std::ranges::count(deck, orbID, &OrbReference::orbID) > 0;
    }

    void CheckHero(const GorathData& hero) {
        const GeneralMetaData& limits = meta.generalData;
        const std::string& where = hero.referenceName;
        // Deselecting takes kinds out of the deal, and the hand must still be filled with
        // different ones. With a limit of 1, a hero needs 2 + 1 = 3 kinds of unit.
        Require(CountKinds(hero.units, data.units) >= handSize + limits.DeselectUnitLimit, where,
                "too few units to fill the hand after deselecting");
        Require(CountKinds(hero.spells, data.spells) >= handSize + limits.DeselectSpellLimit, where,
                "too few spells to fill the hand after deselecting");
        Require(!hero.skins.empty(), where, "no skin");
        CheckPositions(hero.skins, &GorathSkinData::skinID, where + ".skins");
    }

    void CheckUnit(const UnitData& unit) {
        using enum DestructibleStatType;
        const std::string& where = unit.referenceName;
        for (const auto stat : {Health, MovementSpeed, AttackSpeed, MaxTargets}) {
            Require(unit.GetStatValue(stat) > 0, where, EnumName(stat) + " must be above 0");
        }
        // `Range` is the stat here, brought in by the `using enum` above; the attack type of the
        // same name has to be written out in full.
        const bool canShoot =
            unit.GetStatValue(Range) > 0 && unit.projectileType != ProjectileType::None;
        // Reads as "if ranged, then able to shoot": units with another attack type pass whatever
        // their range and projectile are.
        Require(unit.attackType != UnitAttackType::Range || canShoot, where,
                "a ranged unit needs a range and a projectile");
        if (!unit.ancient) return;

        const auto& properties = meta.ancientProperties.ancientProperties;
        // `contains` has to come first, since `at` throws for an unlisted id. A missing entry and
        // a wrong number of upgrades give the same message.
        Require(properties.contains(unit.ID) &&
                    properties.at(unit.ID).upgrades.size() == unit.unitLevels.size(),
                where, "needs one upgrade in ancientProperties for each of its levels");
        Require(std::ranges::is_sorted(unit.unitLevels, {}, &UnitLevel::levelIndex), where,
                "levels must ascend");
    }

    void CheckTutorial(const TutorialMatchData& match) {
        const TutorialRuleData& rules = match.rules;
        const std::string where = fmt::format("tutorial match {}", match.ID);
        // An empty deck passes; one with any entries must offer enough kinds to fill the hand by
        // itself. Both sides of the match are held to this.
        for (const auto* deck : {&rules.playerUnits, &rules.aiUnits}) {
            Require(deck->empty() || CountKinds(*deck, data.units) >= handSize, where,
                    "too few units to fill the hand");
        }
        for (const auto* deck : {&rules.playerSpells, &rules.aiSpells}) {
            Require(deck->empty() || CountKinds(*deck, data.spells) >= handSize, where,
                    "too few spells to fill the hand");
        }
    }

    void CheckAncientsStayOffered() {
        // Stays true once set, so the rule binds the first match with ancient units and all that
        // follow it in the list. If match 2 is the first, matches 2, 3 and 4 need `uiUnlockData`
        // but 0 and 1 do not.
        bool hasAncient = false;
        for (const auto& match : data.tutorialMatches) {
            hasAncient |= !match->rules.ancientUnits.empty();
            Require(!hasAncient || !match->uiUnlockData.empty(),
                    fmt::format("tutorial match {}", match->ID),
                    "without uiUnlockData the player's ancients are not offered");
        }
    }

    void CheckLevelTrack() {
        const std::vector<LevelUpData>& track = meta.LevelsContent.levelUps;
        // The test for an empty track must come first, because `front` on an empty vector is
        // undefined.
        Require(!track.empty() && track.front().level == 0 && track.front().experienceNeeded == 0,
                "levelUps", "the track must start at level 0 and 0 experience");
        for (std::size_t i = 1; i < track.size(); ++i) {
            // Compares with the neighbour, not with a running count, so a gap is reported once:
            // levels 0, 1, 3, 4 give a complaint for 3 only. Equal experience fails as well, so
            // each level costs something.
            const bool follows = track[i].level == track[i - 1].level + 1 &&
                                 track[i].experienceNeeded > track[i - 1].experienceNeeded;
            Require(follows, fmt::format("level {}", track[i].level),
                    "does not follow the one before");
        }
        Require(meta.LevelsContent.paragons.experienceNeeded > 0, "paragons",
                "the step must be above 0");
        Require(meta.LevelsContent.paragons.level == LevelUpData::paragonLevel, "paragons",
                fmt::format("the level must be {}", LevelUpData::paragonLevel));
    }

    void CheckSkillRows() {
        std::vector<int> rewarded;
        for (const LevelUpData& level : meta.LevelsContent.levelUps) {
            for (const auto& reward : level.rewards) {
                // Levels are stored from 0 and shown from 1, so a skill granted at stored level 4
                // needs a row for level 5. Two skills at one level call for two rows with the same
                // number.
                if (dynamic_cast<const SkillRewardItem*>(reward.get()))
                    rewarded.push_back(level.level + 1);
            }
        }
        std::vector<int> shown;
        for (const auto& row : data.skillPointGroups) {
            Require(row->skillPoints.size() == 2, "skillPointGroups", "each row offers two skills");
            shown.push_back(row->level);
        }
        // Vector equality covers number and order too, so the rows must be listed in the order of
        // the level track.
        Require(shown == rewarded, "skillPointGroups",
                "the rows' levels are not the shown ones of those that grant a skill");
    }

    /// Every tier that rewards can unlock needs a price.
    void CheckUpgradePrices() {
        // Tiers are counted per type across all reward lists together. A new entry starts at 0 and
        // the increment comes after the read, so the first reward of a type asks for the price of
        // tier 0 and the third for that of tier 2.
        std::map<UpgradeablesConstants, int> tiers;
        for (const RewardItems* rewards : data.RewardLists()) {
            for (const auto& reward : *rewards) {
                const auto* upgrade = dynamic_cast<const UpgradeRewardItem*>(reward.get());
                if (!upgrade) continue;
                const int tier = tiers[upgrade->type]++;
                const auto properties = meta.UpgradeablesProperties.find(upgrade->type);
                // The test against `end` guards the use of `properties->second` after it.
                Require(properties != meta.UpgradeablesProperties.end() &&
                            properties->second.prices.contains(tier),
                        EnumName(upgrade->type), fmt::format("no price for tier {}", tier));
            }
        }
    }

    const StaticGameData& data;
    const MetaGameData& meta;
    std::vector<std::string>& mistakes;
};

void CheckShippedDesignData() {
    const Json document = ContentFiles::ReadJson(StaticDataManager::textAssetPath).value();
    // Without the text table the check still runs, but with no text key known. The design document
    // has no such fallback.
    const Json texts = ContentFiles::ReadJson("text/us_locale").value_or(Json::Object{});
    for (const std::string& mistake : FindDesignDataMistakes(document, texts)) {
        Log::Error("core/static_data: " + mistake);
    }
}

const bool isRegistered = Register(LintCheck{.checkOthers = CheckShippedDesignData});

}  // namespace

std::vector<std::string> FindDesignDataMistakes(const Json& document, const Json& texts) {
    // A first, lenient read learns which ids exist; the second reports what the first skipped.
    ReadContext lenient;
    lenient.typeNames = true;
    // Returning true lets the read carry on past a bad member, so one mistake does not hide the
    // records after it.
    lenient.onMemberError = [](const JsonError&) { return true; };
    const auto data = FromJson<StaticGameData>(document, lenient);
    // Comes before the two checkers, whose loops dereference the records without a null test.
    data.RequireNoGaps();

    std::vector<std::string> mistakes;
    NameChecker names(data, texts);
    names.onMemberError = [&](const JsonError& error) {
        mistakes.emplace_back(error.what());
        return true;
    };
    // Read only for the errors it raises along the way; the object itself is dropped, and the
    // rules use `data`.
    StaticGameData reread;
    Codec<StaticGameData>::Read(reread, document, names);

    // Runs on the leniently read records, so a member skipped there can also show up here as a
    // broken rule.
    RuleChecker(data, mistakes).CheckAll();
    return mistakes;
}

}  // namespace gorath::drive
