#include "battle/match/calls/Warrants.h"

#include <algorithm>

#include <cmath>

#include "base/math/Math.h"
#include "battle/match/connection/ConnectionStatusController.h"
#include "battle/match/orbs/Orb.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/session/TimeManager.h"
#include "battle/match/spells/effects/SpellEffectLaneLaser.h"
#include "battle/match/spells/effects/SpellEffectMove.h"
#include "battle/match/spells/effects/SpellEffectTransform.h"
#include "battle/match/spells/effects/SpellEffectVillageDamage.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/lanes/LaneManager.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/players/PlayerStatsEntity.h"
#include "battle/simulation/players/SkillPointManager.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/skills/SkillKinds.h"
#include "gamedata/spells/CannonSpellData.h"
#include "gamedata/spells/UnitSpellData.h"
#include "gamedata/tuning/AIProfileData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

/// How far apart the two peers may see a unit, in lane units: it walks on between their views.
constexpr float positionSlack = 1.5f;
/// How long a value that this peer sent may take to reach the guest and be built on there.
constexpr double settingTravelTime = 3;
/// Regeneration that a guest may claim at once: what a short stall of the link holds back. A
/// longer silence of the link holds back more, and the bank then grows with it.
constexpr double mostBankedMana = 3;
/// One point more than earned, for a point that took a little less than an interval to arrive
/// after the one before it. It is paid back from the next interval.
constexpr double manaGrace = 1;
/// The cast times of later hits are sums of floats, worked out the same way on both peers.
constexpr double timeSlack = 1e-3;
/// How far behind this peer's match clock a guest's time may be, besides any silence of the link
/// that held its call up: the way here, a frame, and a lost datagram or two sent again, which the
/// heartbeats around the call need not show.
constexpr double lagSeconds = 3;
/// How far apart the two peers' readings of the room's clock may be.
constexpr double clockSlack = 0.25;

template <class Effect>
std::vector<const Effect*> EffectsOf(const SpellData& spell) {
    std::vector<const Effect*> found;
    if (const auto* unitSpell = dynamic_cast<const UnitSpellData*>(&spell)) {
        for (const auto& effect : unitSpell->effects) {
            if (const auto* each = dynamic_cast<const Effect*>(effect.get())) found.push_back(each);
        }
    }
    return found;
}

int VillageDamageOf(const UnitSpellData& spell) {
    int sum = 0;
    for (const auto* effect : EffectsOf<SpellEffectVillageDamage>(spell))
        sum += std::max(0, effect->villageDamage);
    return sum;
}

/// The most village damage that a laser can do: it damages at each end it reaches.
int LaserDamageOf(const UnitSpellData& spell) {
    const auto sweeps = EffectsOf<SpellEffectLaneLaser>(spell);
    const auto damages = EffectsOf<SpellEffectVillageDamage>(spell);
    if (sweeps.empty() || damages.empty()) return 0;
    const int lanes = static_cast<int>(LaneManager::instance()->laneControllers.size());
    return lanes * (std::max(0, sweeps.back()->maxRepeatsPrLane) + 1) *
           std::max(0, damages.back()->villageDamage);
}

/// The shortest interval at which any player regains a point of mana. The computer may regain it
/// faster than a person, and it plays a guest's side when a test drive puts it at the controls.
float FastestManaInterval() {
    const CoreGameSettingsData& tuning = *InterfaceStaticData::gameSettings();
    float fastest = 1;
    for (const AIProfileData& profile : tuning.aiProfiles) {
        fastest =
            std::min({fastest, profile.manaTickerMultiplier.x, profile.manaTickerMultiplier.y});
    }
    return tuning.manaRegenTime * std::max(0.f, fastest);
}

double CoolDownOf(PlayerStatType charge) {
    const CoreGameSettingsData& tuning = *InterfaceStaticData::gameSettings();
    return charge == PlayerStatType::GorathPower ? tuning.gorathPowerCoolDown
                                                 : tuning.manaPotionCoolDown;
}

/// How late a call of the guest may arrive after the time that it carries.
double LagAllowance() {
    const Ref<ConnectionStatusController> watch = ConnectionStatusController::instance();
    return lagSeconds + (watch ? watch->RecentSilence() : 0);
}

/// How far ahead of this peer's clock the guest's may run.
double GuestClockLead() {
    const Ref<TimeManager> clock = TimeManager::instance();
    return clockSlack + (clock ? clock->untoldPausedTime() : 0);
}

}  // namespace

void Warrants::OnOrbPlayed(const Orb& orb, int laneID, double activationTime) {
    plays.push_back({orb.orbType(), orb.orbID(), laneID, activationTime, orb.GetOrbCost()});
}

void Warrants::OnSpellQueued(const SpellData& spell, double castTime) {
    Cast cast{spell.ID, castTime, castTime, 1};
    if (const auto* unitSpell = dynamic_cast<const UnitSpellData*>(&spell);
        unitSpell && unitSpell->propagation.type == SpellPropagationType::RandomHit) {
        cast.uses = std::max(1, unitSpell->propagation.numTargets +
                                    player->skillPointManager->GetSpellTargetCount(spell.ID));
        cast.lastCastTime = castTime + unitSpell->propagation.delay * (cast.uses - 1);
    }
    casts.push_back(cast);
}

void Warrants::OnTargetsNamed(const SpellData& spell, const std::vector<std::uint8_t>& targetIDs) {
    // What a spell left unused lapses once its units have gone.
    std::erase_if(changes, [](const Change& change) {
        return change.kind != Kind::Cannon && !UnitManager::instance()->GetUnit(change.targetID);
    });
    const bool isCannonSpell = dynamic_cast<const CannonSpellData*>(&spell) != nullptr;
    const bool transforms = !EffectsOf<SpellEffectTransform>(spell).empty();
    const bool moves = !EffectsOf<SpellEffectMove>(spell).empty();
    for (const std::uint8_t id : targetIDs) {
        if (isCannonSpell) changes.push_back({Kind::Cannon, id, spell.ID});
        if (transforms) changes.push_back({Kind::Transform, id, spell.ID});
        if (moves) changes.push_back({Kind::Move, id, spell.ID});
    }
}

void Warrants::OnLanesNamed(const UnitSpellData& spell, int laneID, bool isLaser) {
    if (isLaser) {
        villageDamage += LaserDamageOf(spell);
        return;
    }
    const auto lanes = LaneManager::instance()->GetLanes(laneID, spell.lanes);
    villageDamage += static_cast<int>(lanes.size()) * VillageDamageOf(spell);
}

bool Warrants::MaySetStat(PlayerController& target, int value, int statType) {
    if (&target == player) return MaySetOwnStat(value, statType);
    return statType == static_cast<int>(PlayerStatType::Health) &&
           &target == player->opponent().get() && MayDamageVillage(target, value);
}

bool Warrants::MaySetOwnStat(int value, int statType) {
    const auto resource = static_cast<PlayerStatType>(statType);
    const PlayerStatsEntity* stat = player->stats->GetStat(resource);
    if (!stat) return false;
    const int current = stat->CurrentValue;
    switch (resource) {
        // A player may give up, never heal its own village.
        case PlayerStatType::Health: return value <= current;

        case PlayerStatType::Mana: return MaySetMana(*stat, value);

        case PlayerStatType::ManaPotion:
        case PlayerStatType::GorathPower: {
            if (value > current || value < current - 1 || value < 0) return false;
            if (value == current) return true;
            if (!MaySpendCharge(resource)) return false;
            if (resource == PlayerStatType::GorathPower) {
                ++heroPowers;
            } else {
                potionMana += InterfaceStaticData::gameSettings()->manaPotionEffect +
                              Math::ToInt(player->skillPointManager->GetDefaultModifier(
                                  SPModifierType::ManaPotionAmount));
            }
            return true;
        }

        case PlayerStatType::None: break;
    }
    return false;
}

void Warrants::OnBattleStart() {
    // The guest's own word on it may already be here, and is never earlier than this.
    const double earliest = TimeManager::networkTime() - LagAllowance();
    for (const PlayerStatType charge : {PlayerStatType::ManaPotion, PlayerStatType::GorathPower}) {
        double& readyTime = ReadyTimeOf(charge);
        readyTime = std::max(readyTime, earliest + CoolDownOf(charge));
    }
}

double& Warrants::ReadyTimeOf(PlayerStatType charge) {
    return charge == PlayerStatType::GorathPower ? powerReadyTime : potionReadyTime;
}

// The cooldowns run on this peer's match clock. The guest's may run ahead of it for a while after
// this peer was suspended, so a charge is ready here as soon as it can be there.
bool Warrants::MaySpendCharge(PlayerStatType charge) {
    const double now = TimeManager::networkTime();
    double& readyTime = ReadyTimeOf(charge);
    if (now + GuestClockLead() < readyTime) return false;
    // Until the guest names the time of the next charge, the earliest time that it could name.
    readyTime = now - LagAllowance() + CoolDownOf(charge);
    return true;
}

bool Warrants::TakeCoolDown(PlayerStatType charge, double readyTime) {
    if (!IsTimely(readyTime - CoolDownOf(charge))) return false;
    double& due = ReadyTimeOf(charge);
    due = std::max(due, readyTime);
    return true;
}

bool Warrants::IsTimely(double time) const {
    const double now = TimeManager::networkTime();
    const double lead = InterfaceStaticData::gameSettings()->unitSpawnTime + GuestClockLead();
    return time >= now - LagAllowance() && time <= now + lead;
}

void Warrants::OnMasterSet(int statType, int value) {
    const double now = TimeManager::networkTime();
    std::erase_if(masterSettings,
                  [&](const Setting& setting) { return setting.time < now - settingTravelTime; });
    masterSettings.push_back({statType, value, now});
}

std::vector<int> Warrants::Bases(int statType, int current, int claimed) const {
    std::vector<int> bases{current};
    if (claimed >= 0) bases.push_back(claimed);
    const double since = TimeManager::networkTime() - settingTravelTime;
    for (const Setting& setting : masterSettings) {
        if (setting.statType == statType && setting.time >= since) bases.push_back(setting.value);
    }
    return bases;
}

// Values travel whole, not as changes, so a value that this peer sent and one that the guest
// worked out from what it saw before can cross on the way. Each change is therefore judged from
// whichever of the values that the guest may have seen explains it.
bool Warrants::MaySetMana(const PlayerStatsEntity& mana, int value) {
    if (value < 0) return false;
    AccrueMana();
    const int most = Math::ToInt(mana.minMaxValue.y);
    const int highest = std::ranges::max(
        Bases(static_cast<int>(PlayerStatType::Mana), mana.CurrentValue, claimedMana));
    // The guest goes on from its own value when one was refused here, so a payment counts from
    // that; but however it is counted, the guest ends no higher than it could have regained.
    const int payment = std::max(highest, seenMana) - value;
    const int rise = std::min(value, most) - highest;
    // Only a potion fills the bar past its top; the excess is cut off.
    const bool isAllowed = [&] {
        if (value > most && potionMana == 0) return false;
        if (rise <= 0) return true;
        const int fromPotion = std::min(rise, payment > 0 ? 0 : potionMana);
        const int regained = rise - fromPotion;
        if (regained > manaCredit + manaGrace) return false;
        manaCredit = std::max(-manaGrace, manaCredit - regained);
        if (fromPotion > 0) potionMana = 0;
        return true;
    }();
    seenMana = std::min(value, most);
    if (!isAllowed) return false;

    // A payment restarts the guest's interval, so that it earns a little less than counted here;
    // that slack absorbs points that arrive late and the next ones early.
    for (int left = std::max(0, payment); Play & play : plays) {
        const int share = std::min(left, play.cost - play.paid);
        play.paid += share;
        left -= share;
    }
    claimedMana = seenMana;
    return true;
}

void Warrants::AccrueMana() {
    const PlayerStatsEntity& mana = *player->stats->GetStat(PlayerStatType::Mana);
    const double now = TimeManager::networkTime();
    if (lastManaLook < 0) lastManaLook = mana.lastUpdateTime;
    const float interval = FastestManaInterval();
    if (interval <= 0) {
        lastManaLook = now;
        return;
    }
    // A full bar earns nothing, as the guest's own regeneration stops there. But the payment that
    // this peer is about to hear of may have left the guest's bar long before it arrived, as late
    // as a call may be, and the guest has regenerated since then.
    if (static_cast<float>(mana.CurrentValue) >= mana.minMaxValue.y) {
        lastManaLook = std::max(lastManaLook, now - LagAllowance());
        return;
    }
    const double bank = std::max(mostBankedMana, LagAllowance() / interval);
    manaCredit = std::min(bank, manaCredit + (now - lastManaLook) / interval);
    lastManaLook = now;
}

bool Warrants::MayDamageVillage(PlayerController& target, int value) {
    // The least damage that one of the values the guest may have seen explains. The village is
    // never raised by it: the handler keeps the lower of the two.
    const std::vector<int> bases =
        target.warrants->Bases(static_cast<int>(PlayerStatType::Health),
                               target.stats->GetStatValue(PlayerStatType::Health), claimedVillage);
    int damage = -1;
    for (const int base : bases) {
        if (base >= value && (damage < 0 || base - value < damage)) damage = base - value;
    }
    if (damage < 0 || damage > villageDamage) return false;
    villageDamage -= damage;
    claimedVillage = value;
    return true;
}

bool Warrants::TakePlay(OrbType orbType, int orbID, int laneID, double activationTime) {
    const auto found = std::ranges::find_if(plays, [&](const Play& play) {
        return play.orbType == orbType && play.orbID == orbID && play.laneID == laneID &&
               play.activationTime == activationTime;
    });
    if (found == plays.end() || found->paid < found->cost) return false;
    plays.erase(found);
    return true;
}

bool Warrants::TakeHeroPower(int spellID, int laneID, double castTime) {
    const GorathData* hero = player->gorathData();
    if (heroPowers == 0 || !hero || hero->specialPower.orbID != spellID || laneID != 0 ||
        !IsTimely(castTime))
        return false;
    --heroPowers;
    return true;
}

bool Warrants::TakeCast(int spellID, double castTime, bool isAbort) {
    const auto found = std::ranges::find_if(casts, [&](const Cast& cast) {
        return cast.spellID == spellID && (isAbort || (castTime >= cast.castTime - timeSlack &&
                                                       castTime <= cast.lastCastTime + timeSlack));
    });
    if (found == casts.end()) return false;
    if (isAbort || --found->uses == 0) casts.erase(found);
    return true;
}

bool Warrants::TakeTransform(int playerID, int unitKind, int laneID, float laneT,
                             double spawnTime) {
    const UnitData* kind = InterfaceStaticData::GetUnitData(unitKind);
    if (!kind || !IsTimely(spawnTime)) return false;
    for (Change& change : changes) {
        if (change.kind != Kind::Transform || change.isAdded) continue;
        const Ref<UnitController> unit = UnitManager::instance()->GetUnit(change.targetID);
        const SpellData* spell = InterfaceStaticData::GetSpellData(change.spellID);
        if (!unit || !spell || unit->playerID() != playerID || unit->laneID() != laneID) continue;
        const auto effects = EffectsOf<SpellEffectTransform>(*spell);
        if (std::ranges::none_of(effects, [&](const auto* e) { return e->unit.orbID == unitKind; }))
            continue;
        const float stepBack = std::max(0.f, kind->colliderWidth - unit->data().colliderWidth) / 2;
        if (laneT < unit->laneT - stepBack - positionSlack || laneT > unit->laneT + positionSlack)
            continue;
        change.isAdded = true;
        return true;
    }
    return false;
}

bool Warrants::TakeRemoval(int unitNetworkID) {
    const auto found = std::ranges::find_if(changes, [&](const Change& change) {
        return change.kind == Kind::Transform && change.isAdded && change.targetID == unitNetworkID;
    });
    if (found == changes.end()) return false;
    changes.erase(found);
    return true;
}

bool Warrants::TakeMove(int unitNetworkID, int laneID, float laneT) {
    const Ref<UnitController> unit = UnitManager::instance()->GetUnit(unitNetworkID);
    if (!unit) return false;
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (change->kind != Kind::Move || change->targetID != unitNetworkID) continue;
        const SpellData* spell = InterfaceStaticData::GetSpellData(change->spellID);
        if (!spell) continue;
        for (const SpellEffectMove* move : EffectsOf<SpellEffectMove>(*spell)) {
            const auto lanes = LaneManager::instance()->GetLanes(unit->laneID(), move->lane);
            const bool isCandidate = std::ranges::any_of(
                lanes, [&](const Ref<LaneController>& lane) { return lane->laneID == laneID; });
            const bool isPlaced =
                move->toStart ? laneT == 0 : std::abs(laneT - unit->laneT) <= positionSlack;
            if (isCandidate && isPlaced) {
                changes.erase(change);
                return true;
            }
        }
    }
    return false;
}

bool Warrants::TakeCannon(int cannonNetworkID, int newOwnerID) {
    for (auto change = changes.begin(); change != changes.end(); ++change) {
        if (change->kind != Kind::Cannon || change->targetID != cannonNetworkID) continue;
        const auto* spell = dynamic_cast<const CannonSpellData*>(
            InterfaceStaticData::GetSpellData(change->spellID));
        if (!spell) continue;
        const Ref<PlayerController> opponent = player->opponent();
        bool isAllowed = false;
        switch (spell->setOwner) {
            case PlayerTargetType::None:
            case PlayerTargetType::All: isAllowed = newOwnerID == -1; break;
            case PlayerTargetType::Friendly: isAllowed = newOwnerID == player->playerID(); break;
            case PlayerTargetType::Enemy:
                isAllowed = opponent && newOwnerID == opponent->playerID();
                break;
        }
        if (!isAllowed) continue;
        changes.erase(change);
        return true;
    }
    return false;
}

}  // namespace gorath
