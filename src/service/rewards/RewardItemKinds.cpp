#include "service/rewards/RewardItemKinds.h"

#include "base/text/Format.h"
#include "gamedata/meta/CelebrationProperty.h"

#include <cstdint>

namespace gorath {

GORATH_REGISTER(XPRewardItem);

void XPRewardItem::Describe(Fields<XPRewardItem>& fields) {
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

void UpgradeRewardItem::Describe(Fields<UpgradeRewardItem>& fields) {
    fields.Base<RewardItem>();
    fields.Add("type", &UpgradeRewardItem::type);
}

GORATH_REGISTER(AncientTokenRewardItem);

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

XPRewardItem& XPRewardItem::operator+=(const XPRewardItem& other) {
    Amount += other.Amount;
    for (const auto& [part, points] : other.bonusXps) bonusXps[part] += points;
    return *this;
}

BattlePointRewardItem& BattlePointRewardItem::operator+=(const BattlePointRewardItem& other) {
    Amount += other.Amount;
    Bonus += other.Bonus;
    return *this;
}

std::string CurrencyRewardItem::GetIdentifier() const {
    return RewardItem::GetIdentifier() + " " + EnumName(type);
}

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

UpgradeRewardItem& UpgradeRewardItem::operator+=(const UpgradeRewardItem& other) {
    if (other.type == type) Amount += other.Amount;
    return *this;
}

std::string AncientTokenRewardItem::RewardTitle() const {
    return Format(RewardItem::RewardTitle(), ancientUnit->unitData->localizedName(), Amount);
}

std::string AncientTokenRewardItem::LocalizedDescriptionString() const {
    return Format(RewardItem::LocalizedDescriptionString(), ancientUnit->unitData->localizedName());
}

std::string AncientUnlockRewardItem::GetAmountAsString() const {
    return Format(GetCelebrationproperty().localizedTitleStringOne(),
                  ancientUnit->unitData->localizedName());
}

std::string AncientBoxRewardItem::RewardTitle() const {
    return Format(GetCelebrationproperty().localizedTitleStringOne(), property.localizedName());
}

std::string AncientBoxRewardItem::LocalizedDescriptionString() const {
    return Format(RewardItem::LocalizedDescriptionString(), property.localizedDescription());
}

std::string TournamentRewardItem::GetAmountAsString() const {
    return std::to_string(std::int64_t{Amount} + 1);
}

std::string IslandUnlockRewardItem::RewardTitle() const {
    return Format(RewardItem::RewardTitle(), SkinData->localizedName());
}

}  // namespace gorath
