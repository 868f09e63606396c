#pragma once

#include "base/OrderedMap.h"
#include "base/reflect/Fields.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/heroes/GorathSkinData.h"
#include "gamedata/meta/AncientBoxProperty.h"
#include "gamedata/meta/MetaConstants.h"
#include "gamedata/orbs/IOrbData.h"
#include "gamedata/skills/SkillPointData.h"
#include "gamedata/units/AncientUnit.h"
#include "gamedata/units/UnitData.h"
#include "service/rewards/RewardItem.h"

#include <memory>
#include <string>
#include <vector>

namespace gorath {

class Texture;

// The kinds of reward. Fields that point at other design records are not in the document: the
// read model fills them in.

struct XPRewardItem : RewardItem {
    static void Describe(Fields<XPRewardItem>& fields);

    explicit XPRewardItem(ExperienceType kind = {}, int amount = 0)
        : RewardItem(amount), type(kind) {}
    XPRewardItem& operator+=(const XPRewardItem& other);

    ExperienceType type;
    /// The parts of the amount: 0 is the base and 1 the bonus.
    OrderedMap<int, int> bonusXps{{0, 0}, {1, 0}};
};

struct BattlePointRewardItem : RewardItem {
    static void Describe(Fields<BattlePointRewardItem>& fields);

    explicit BattlePointRewardItem(int amount = 0, int bonus = 0)
        : RewardItem(amount), Bonus(bonus) {}
    BattlePointRewardItem& operator+=(const BattlePointRewardItem& other);

    /// On top of the amount.
    int Bonus;
};

/// Rating points.
struct MMRRewardItem : RewardItem {
    using RewardItem::RewardItem;
};

struct CurrencyRewardItem : RewardItem {
    static void Describe(Fields<CurrencyRewardItem>& fields);

    explicit CurrencyRewardItem(GameCurrencyConstants kind = {}, int amount = 0)
        : RewardItem(amount), type(kind) {}
    std::string GetIdentifier() const override;
    /// Ignores another currency.
    CurrencyRewardItem& operator+=(const CurrencyRewardItem& other);

    GameCurrencyConstants type;
};

struct ConsumableRewardItem : RewardItem {
    static void Describe(Fields<ConsumableRewardItem>& fields);

    explicit ConsumableRewardItem(ConsumableConstants kind = {}, int amount = 0)
        : RewardItem(amount), type(kind) {}
    std::string GetIdentifier() const override;

    ConsumableConstants type;
};

/// Raises the highest tier of an upgrade that the player may buy.
struct UpgradeRewardItem : RewardItem {
    static void Describe(Fields<UpgradeRewardItem>& fields);

    explicit UpgradeRewardItem(UpgradeablesConstants kind = {}, int amount = 0)
        : RewardItem(amount), type(kind) {}
    std::string GetIdentifier() const override;
    /// Ignores another kind of upgrade.
    UpgradeRewardItem& operator+=(const UpgradeRewardItem& other);

    UpgradeablesConstants type;
    /// The hero in whose colours it is shown; null when the selected hero is not playable.
    std::shared_ptr<GorathData> gorathData = std::make_shared<GorathData>();
};

/// Opens rows of the skill tree.
struct SkillRewardItem : RewardItem {
    using RewardItem::RewardItem;

    std::vector<std::shared_ptr<SkillPointData>> items;
};

struct AncientTokenRewardItem : RewardItem {
    static void Describe(Fields<AncientTokenRewardItem>& fields);

    using RewardItem::RewardItem;
    std::string RewardTitle() const override;
    std::string LocalizedDescriptionString() const override;

    std::shared_ptr<AncientUnit> ancientUnit = std::make_shared<AncientUnit>();
    /// -1 when the reward names no unit.
    int AncientId = -1;
    /// The tokens that the unit's next upgrade takes, and those it had before this reward.
    int MaxTokens = 0;
    int OldTokens = 0;
};

struct AncientUnlockRewardItem : RewardItem {
    using RewardItem::RewardItem;
    std::string GetAmountAsString() const override;

    std::shared_ptr<AncientUnit> ancientUnit = std::make_shared<AncientUnit>();
};

struct AncientBoxRewardItem : RewardItem {
    static void Describe(Fields<AncientBoxRewardItem>& fields);

    using RewardItem::RewardItem;
    std::string RewardTitle() const override;
    std::string LocalizedDescriptionString() const override;

    AncientBoxProperty property;
    std::string AncientBoxId;
};

/// A tournament placement; the amount counts from 0.
struct TournamentRewardItem : RewardItem {
    using RewardItem::RewardItem;
    std::string GetAmountAsString() const override;
};

/// The amount is the level reached.
struct LevelUpRewardItem : RewardItem {
    using RewardItem::RewardItem;

    std::shared_ptr<Texture> profilePicture;
};

/// The island of a mastered skin.
struct IslandUnlockRewardItem : RewardItem {
    using RewardItem::RewardItem;
    std::string RewardTitle() const override;

    std::shared_ptr<GorathSkinData> SkinData = std::make_shared<GorathSkinData>();
    std::shared_ptr<gorath::GorathData> GorathData = std::make_shared<gorath::GorathData>();
};

/// A unit or spell that the tutorial has added to the deck.
struct TutorialRewardItem : RewardItem {
    using RewardItem::RewardItem;
    std::string GetAmountAsString() const override { return item->localizedName(); }
    std::string LocalizedDescriptionString() const override { return item->localizedDescription(); }

    std::shared_ptr<IOrbData> item = std::make_shared<UnitData>();
};

}  // namespace gorath
