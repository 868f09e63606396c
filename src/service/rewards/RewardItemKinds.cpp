/*
 * Defines what sets the reward kinds apart and keeps the table that ties them together. A row of
 * that table links an item class to its service reward types, the function that adds it to a
 * branch's totals, and the assets and pages that present it. RewardKindOf finds a row by class, as
 * RewardBranch::Add does, and RewardWireKindOf finds an entry by service type. Small templates
 * wrap typed functions as plain function pointers for the rows. A new kind needs a row here, or a
 * branch will only list its items.
 */
#include "service/rewards/RewardItemKinds.h"

#include "base/text/Format.h"
#include "foundation/sound/MainMenuAudio.h"
#include "gamedata/meta/CelebrationProperty.h"
#include "service/records/PlayerResponse.h"
#include "service/rewards/RewardBranch.h"
#include "service/rewards/RewardKind.h"

#include <algorithm>
#include <cstdint>

namespace gorath {

GORATH_REGISTER(XPRewardItem);

void XPRewardItem::Describe(Fields<XPRewardItem>& fields) {
    // Brings in Amount, the one field that RewardItem describes.
    fields.Base<RewardItem>();
    fields.Add("type", &XPRewardItem::type);
    fields.Add("bonusXps", &XPRewardItem::bonusXps);
}

GORATH_REGISTER(BattlePointRewardItem);

void BattlePointRewardItem::Describe(Fields<BattlePointRewardItem>& fields) {
    fields.Base<RewardItem>();
    fields.Add("Bonus", &BattlePointRewardItem::Bonus);
}

GORATH_REGISTER(CurrencyRewardItem);

void CurrencyRewardItem::Describe(Fields<CurrencyRewardItem>& fields) {
    fields.Base<RewardItem>();
    fields.Add("type", &CurrencyRewardItem::type);
}

GORATH_REGISTER(ConsumableRewardItem);

void ConsumableRewardItem::Describe(Fields<ConsumableRewardItem>& fields) {
    fields.Base<RewardItem>();
    fields.Add("type", &ConsumableRewardItem::type);
}

GORATH_REGISTER(UpgradeRewardItem);

// gorathData is not among the described fields; the table below copies it into a branch's totals
// by hand.
void UpgradeRewardItem::Describe(Fields<UpgradeRewardItem>& fields) {
    fields.Base<RewardItem>();
    fields.Add("type", &UpgradeRewardItem::type);
}

GORATH_REGISTER(AncientTokenRewardItem);

// Describes the unit by AncientId and leaves out the ancientUnit pointer, which the texts and the
// totals need. Whoever creates such an item has to set both, as RewardBranch::CreateFromPlayer
// does.
void AncientTokenRewardItem::Describe(Fields<AncientTokenRewardItem>& fields) {
    fields.Base<RewardItem>();
    fields.Add("AncientId", &AncientTokenRewardItem::AncientId).Names("ancient");
    fields.Add("MaxTokens", &AncientTokenRewardItem::MaxTokens);
    fields.Add("OldTokens", &AncientTokenRewardItem::OldTokens);
}

GORATH_REGISTER(AncientBoxRewardItem);

void AncientBoxRewardItem::Describe(Fields<AncientBoxRewardItem>& fields) {
    fields.Base<RewardItem>();
    fields.Add("AncientBoxId", &AncientBoxRewardItem::AncientBoxId).Names("box");
}

GORATH_REGISTER(MMRRewardItem);
GORATH_REGISTER(SkillRewardItem);
GORATH_REGISTER(AncientUnlockRewardItem);
GORATH_REGISTER(TournamentRewardItem);
GORATH_REGISTER(LevelUpRewardItem);
GORATH_REGISTER(IslandUnlockRewardItem);
GORATH_REGISTER(TutorialRewardItem);

// Sums the bonuses part by part, besides the amount. It does not compare types, so the caller must
// pair equal ones; the table does so by picking the total by the item's type.
XPRewardItem& XPRewardItem::operator+=(const XPRewardItem& other) {
    Amount += other.Amount;
    for (const auto& [part, points] : other.bonusXps) bonusXps[part] += points;
    return *this;
}

// Keeps Amount and Bonus as separate sums, so a total can still tell them apart.
BattlePointRewardItem& BattlePointRewardItem::operator+=(const BattlePointRewardItem& other) {
    Amount += other.Amount;
    Bonus += other.Bonus;
    return *this;
}

// Extends the key with the currency, as in "CurrencyRewardItem Gold", so that each currency has
// its own celebration record. The base call still yields this class's name, as it looks at the
// object's real type.
std::string CurrencyRewardItem::GetIdentifier() const {
    return RewardItem::GetIdentifier() + " " + EnumName(type);
}

// An item of another currency is ignored without notice, as gold and tokens cannot share one sum.
CurrencyRewardItem& CurrencyRewardItem::operator+=(const CurrencyRewardItem& other) {
    if (other.type == type) Amount += other.Amount;
    return *this;
}

std::string ConsumableRewardItem::GetIdentifier() const {
    return RewardItem::GetIdentifier() + " " + EnumName(type);
}

std::string UpgradeRewardItem::GetIdentifier() const {
    return RewardItem::GetIdentifier() + " " + EnumName(type);
}

// Adds the amount only, and only for the same upgrade; gorathData stays as it was.
UpgradeRewardItem& UpgradeRewardItem::operator+=(const UpgradeRewardItem& other) {
    if (other.type == type) Amount += other.Amount;
    return *this;
}

// The base picks the singular or plural pattern by Amount, and the unit's name and the amount then
// fill it. ancientUnit and its unitData must be set.
std::string AncientTokenRewardItem::RewardTitle() const {
    return Format(RewardItem::RewardTitle(), ancientUnit->unitData->localizedName(), Amount);
}

std::string AncientTokenRewardItem::LocalizedDescriptionString() const {
    return Format(RewardItem::LocalizedDescriptionString(), ancientUnit->unitData->localizedName());
}

// Shows the unit's name where other kinds show a number, using the singular title as its pattern.
std::string AncientUnlockRewardItem::GetAmountAsString() const {
    return Format(GetCelebrationproperty().localizedTitleStringOne(),
                  ancientUnit->unitData->localizedName());
}

// Uses the singular pattern whatever the amount, unlike the base title.
std::string AncientBoxRewardItem::RewardTitle() const {
    return Format(GetCelebrationproperty().localizedTitleStringOne(), property.localizedName());
}

std::string AncientBoxRewardItem::LocalizedDescriptionString() const {
    return Format(RewardItem::LocalizedDescriptionString(), property.localizedDescription());
}

// The amount counts from zero while the text counts from one, so 0 shows as "1". Widening to 64
// bits first keeps the largest int from overflowing.
std::string TournamentRewardItem::GetAmountAsString() const {
    return std::to_string(std::int64_t{Amount} + 1);
}

// Needs SkinData to be set, because the island's title is filled with that skin's name.
std::string IslandUnlockRewardItem::RewardTitle() const {
    return Format(RewardItem::RewardTitle(), SkinData->localizedName());
}

namespace {

using dto::Common::RewardType;
using Audio = MainMenuAudio;

/// `kind`, where given, is the item's own `type`.
template <class Item, auto... kind>
RewardWireKind Tie(RewardType type, void (*credit)(dto::Common::PlayerResponse&, int) = nullptr) {
    // Makes a fresh item of the right class and type. Without a `kind` the pack is empty and the
    // item is default constructed.
    return {type, []() -> std::shared_ptr<RewardItem> { return std::make_shared<Item>(kind...); },
            [](const RewardItem& item) {
                // Gives null for an item of another class, which ends the test below before `type`
                // is read.
                const auto* typed = dynamic_cast<const Item*>(&item);
                // With an empty pack the fold is true, so the class alone decides and Item needs
                // no `type` member. With ExperienceType::Paragon, a normal experience item fails
                // to match.
                return typed && ((typed->type == kind) && ...);
            },
            credit};
}

/// The typed form of a function of the row, which is only called for the row's own class.
template <class Item, auto function>
void (*Totals())(RewardBranch&, const RewardItem&) {
    // The function is a template argument and not a capture, which lets this lambda convert to a
    // plain function pointer.
    return [](RewardBranch& branch, const RewardItem& item) {
        // The cast is unchecked. It holds because RewardKindOf compares exact types before
        // RewardBranch::Add calls the row's addTo.
        function(branch, static_cast<const Item&>(item));
    };
}

// The counterpart of Totals for functions that give an item's name for the income entry. The same
// rule applies: pass only items of the row's own class.
template <class Item, auto function>
std::string (*Named())(const RewardItem&) {
    return [](const RewardItem& item) -> std::string {
        return function(static_cast<const Item&>(item));
    };
}

// Takes the counter as a pointer to member, so one body serves the charges, the boosted games and
// the skills.
template <int dto::Common::PlayerResponse::* counter>
void Count(dto::Common::PlayerResponse& player, int amount) {
    player.*counter += amount;
}

// Credits the service's player record, which is keyed by its own CurrencyType and not by the
// game's GameCurrencyConstants.
template <dto::Common::CurrencyType currency>
void Pay(dto::Common::PlayerResponse& player, int amount) {
    player.Wallet[currency] += amount;
}

/// A tier a time, whatever the amount.
template <dto::Common::UpgradeType upgrade>
void RaiseTier(dto::Common::PlayerResponse& player, int /*amount*/) {
    // An amount of 3 still raises the tier by just one.
    ++player.MaximumUpgradeLevels[upgrade];
}

// Gives TournamentRank a credit function that changes nothing, so its entry differs from those
// tied with no function, whose pointer is null.
void Nothing(dto::Common::PlayerResponse& /*player*/, int /*amount*/) {}

const std::vector<RewardKind>& Rows() {
    using P = dto::Common::PlayerResponse;
    // Built once, on the first call, and constant afterwards, so pointers into it stay valid until
    // the program ends. Designated members must follow the order in which RewardKind declares
    // them. A member left out takes its default: the box row has no addTo, so boxes are listed in
    // a branch but not totalled. The last four rows have no wire entry, so no service reward type
    // leads to them.
    static const std::vector<RewardKind> rows{
        {
            .item = typeid(XPRewardItem),
            .wire = {Tie<XPRewardItem, ExperienceType::Normal>(RewardType::Experience),
                     Tie<XPRewardItem, ExperienceType::Paragon>(RewardType::ParagonExperience)},
            .addTo = Totals<XPRewardItem,
                            [](RewardBranch& branch, const XPRewardItem& experience) {
                                // Normal and Paragon experience share this row, and the item's
                                // type chooses which total grows.
                                branch.XPRewardItems[experience.type] += experience;
                            }>(),
            .model = "pouch01",
            .moveTo = &Audio::RewardPayout,
            .page = "XPRewardObject",
        },
        {
            .item = typeid(CurrencyRewardItem),
            .wire = {Tie<CurrencyRewardItem, GameCurrencyConstants::Gold>(
                         RewardType::Gold, &Pay<dto::Common::CurrencyType::Gold>),
                     Tie<CurrencyRewardItem, GameCurrencyConstants::Token>(
                         RewardType::Token, &Pay<dto::Common::CurrencyType::Token>)},
            .addTo = Totals<CurrencyRewardItem,
                            [](RewardBranch& branch, const CurrencyRewardItem& currency) {
                                // The totals per currency are plain numbers, so the amount is
                                // added directly instead of through the item's own operator.
                                branch.CurrencyRewardItems[currency.type] += currency.Amount;
                            }>(),
            .model = "CurrencyMysteryReward",
            .moveTo = &Audio::RewardPayout,
            .page = "CurrencyRewardObject",
            .income = {.key = "Currency",
                       .name = Named<CurrencyRewardItem,
                                     [](const CurrencyRewardItem& currency) {
                                         return ToText(currency.type);
                                     }>()},
        },
        {
            .item = typeid(BattlePointRewardItem),
            .wire = {Tie<BattlePointRewardItem>(RewardType::BattlePoint)},
            .addTo = Totals<BattlePointRewardItem,
                            [](RewardBranch& branch, const BattlePointRewardItem& points) {
                                branch.BattlePointRewardItem += points;
                            }>(),
            .model = "pouch01",
            .moveTo = &Audio::RewardPayout,
            .page = "BattlePointRewardObject",
        },
        {
            .item = typeid(MMRRewardItem),
            .wire = {Tie<MMRRewardItem>(RewardType::RatingPoints)},
            .addTo = Totals<MMRRewardItem,
                            [](RewardBranch& branch, const MMRRewardItem& rating) {
                                branch.MMRRewardItem += rating;
                            }>(),
            .notCelebrated = "the match results show the rating",
        },
        {
            .item = typeid(ConsumableRewardItem),
            .wire = {Tie<ConsumableRewardItem, ConsumableConstants::ManaCharge>(
                         RewardType::ManaCharge, &Count<&P::ManaCharges>),
                     Tie<ConsumableRewardItem, ConsumableConstants::PowerCharge>(
                         RewardType::PowerCharge, &Count<&P::PowerCharges>),
                     Tie<ConsumableRewardItem, ConsumableConstants::ExperienceBoost>(
                         RewardType::ExperienceBooster, &Count<&P::GamesWithExperienceBooster>),
                     Tie<ConsumableRewardItem, ConsumableConstants::BattlePointBoost>(
                         RewardType::BattlePointBooster, &Count<&P::GamesWithBattlePointBooster>)},
            .addTo = Totals<ConsumableRewardItem,
                            [](RewardBranch& branch, const ConsumableRewardItem& consumable) {
                                branch.ConsumableRewarditems[consumable.type] += consumable;
                            }>(),
            .model = "ConsumableMysteryReward",
            .moveTo = &Audio::RewardPayout,
            .page = "ConsumableRewardObject",
            .income = {.key = "Currency",
                       .name = Named<ConsumableRewardItem,
                                     [](const ConsumableRewardItem& consumable) -> std::string {
                                         return ToText(consumable.type);
                                     }>()},
        },
        {
            .item = typeid(UpgradeRewardItem),
            .wire = {Tie<UpgradeRewardItem, UpgradeablesConstants::HitPoints>(
                         RewardType::HitPointUpgradeUnlock,
                         &RaiseTier<dto::Common::UpgradeType::HitPoints>),
                     Tie<UpgradeRewardItem, UpgradeablesConstants::Mana>(
                         RewardType::ManaUpgradeUnlock, &RaiseTier<dto::Common::UpgradeType::Mana>),
                     Tie<UpgradeRewardItem, UpgradeablesConstants::PowerChargeCapacity>(
                         RewardType::GorathPowerCapacityUpgradeUnlock,
                         &RaiseTier<dto::Common::UpgradeType::PowerChargeCapacity>),
                     Tie<UpgradeRewardItem, UpgradeablesConstants::ManaChargeCapacity>(
                         RewardType::ManaChargeCapacityUpgradeUnlock,
                         &RaiseTier<dto::Common::UpgradeType::ManaChargeCapacity>)},
            .addTo = Totals<UpgradeRewardItem,
                            [](RewardBranch& branch, const UpgradeRewardItem& upgrade) {
                                branch.UpgradeRewardItems[upgrade.type] += upgrade;
                                // Adding to the total moves only its amount, so the hero's data is
                                // copied separately. The last upgrade added to the branch decides
                                // which data the total shows.
                                branch.UpgradeRewardItems[upgrade.type].gorathData =
                                    upgrade.gorathData;
                            }>(),
            .model = "UpgradeMysteryReward",
            .moveTo = &Audio::RewardPayout,
            .page = "UpgradeRewardObject",
        },
        {
            .item = typeid(SkillRewardItem),
            .wire = {Tie<SkillRewardItem>(RewardType::SkillUnlock, &Count<&P::SkillsUnlocked>)},
            .addTo = Totals<SkillRewardItem,
                            [](RewardBranch& branch, const SkillRewardItem& skill) {
                                branch.SkillRewardItem += skill;
                                // Replaces the skills instead of collecting them: after two skill
                                // items the amount is the sum of both, but the skills are those of
                                // the second. Merging whole branches leaves them alone.
                                branch.SkillRewardItem.items = skill.items;
                            }>(),
            .model = "SkillFrame",
            .moveTo = &Audio::RewardPayout,
            .page = "SkillRewardObject",
        },
        {
            .item = typeid(TournamentRewardItem),
            // Recorded, but it gives nothing by itself.
            .wire = {Tie<TournamentRewardItem>(RewardType::TournamentRank, &Nothing)},
            .model = "tournamentReward",
            .notCelebrated = "the tournament's own popups show a placing",
        },
        {
            .item = typeid(AncientBoxRewardItem),
            .wire = {Tie<AncientBoxRewardItem>(RewardType::MysteryBox)},
            .model = "AncientBoxMysteryReward",
            .moveTo = &Audio::AncientBoxMoveIn,
            .open = &Audio::AncientBoxOpen,
            .page = "AncientBoxObject",
            .income =
                {.key = "MysteryBoxID",
                 .name = Named<AncientBoxRewardItem,
                               [](const AncientBoxRewardItem& box) { return box.AncientBoxId; }>(),
                 .evenWhenNone = true,
                 .countsAsOne = true},
        },
        {
            .item = typeid(AncientTokenRewardItem),
            .wire = {Tie<AncientTokenRewardItem>(RewardType::AncientUnitToken)},
            .addTo = Totals<AncientTokenRewardItem,
                            [](RewardBranch& branch, const AncientTokenRewardItem& tokens) {
                                // Keyed by the shared pointer, so two items add up only when they
                                // point at the same unit object; an equal AncientId is not enough.
                                branch.AncientunitTokenRewardItems[tokens.ancientUnit] +=
                                    tokens.Amount;
                            }>(),
            .model = "AncientTokenMysteryBoxItem",
            .moveTo = &Audio::RewardPayout,
            .page = "AncientTokenObject",
            .income = {.key = "AncientToken",
                       .name = Named<AncientTokenRewardItem,
                                     [](const AncientTokenRewardItem& tokens) {
                                         // Follows ancientUnit without a check, so the item must
                                         // have its unit before this name is asked for.
                                         return tokens.ancientUnit->unitData->referenceName;
                                     }>(),
                       .evenWhenNone = true},
        },
        {
            .item = typeid(LevelUpRewardItem),
            .model = "levelupReward",
            .moveTo = &Audio::Level_Up,
            .page = "LevelUpRewardObject",
        },
        {
            .item = typeid(TutorialRewardItem),
            .model = "tutroialFrame",
            .moveTo = &Audio::RewardPayout,
            .page = "TutorialRewardObject",
        },
        {
            .item = typeid(AncientUnlockRewardItem),
            .model = "AncientUnlockReward",
            .moveTo = &Audio::RewardPayout,
            .open = &Audio::Open_Mystery_Box,
            .page = "AncientUnlockObject",
        },
        {
            .item = typeid(IslandUnlockRewardItem),
            .model = "IslandUnlockMysteryBoxReward",
            .moveTo = &Audio::RewardPayout,
            .page = "IslandUnlockObject",
            .celebratedWhenEmpty = true,
        },
    };
    return rows;
}

}  // namespace

std::span<const RewardKind> RewardKinds() {
    return Rows();
}

// Compares the item's real class exactly, so a class derived from a listed one does not inherit
// its row. A plain RewardItem gives null, which callers must expect.
const RewardKind* RewardKindOf(const RewardItem& item) {
    for (const RewardKind& kind : Rows()) {
        if (kind.item == typeid(item)) return &kind;
    }
    return nullptr;
}

// Looks through the entries of every row, because one row can serve several service types:
// Experience and ParagonExperience both lead to the XPRewardItem row, but to different entries.
// Each named RewardType has an entry, so null means a number outside the names, such as 3 or 19 in
// the gaps.
const RewardWireKind* RewardWireKindOf(dto::Common::RewardType type) {
    for (const RewardKind& kind : Rows()) {
        // Searches by the entry's `type` through a projection and so never runs its functions.
        const auto found = std::ranges::find(kind.wire, type, &RewardWireKind::type);
        if (found != kind.wire.end()) return &*found;
    }
    return nullptr;
}

}  // namespace gorath
