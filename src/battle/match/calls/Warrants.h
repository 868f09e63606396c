#pragma once

#include <cstdint>
#include <vector>

#include "battle/simulation/players/PlayerStatType.h"
#include "gamedata/orbs/OrbType.h"

namespace gorath {

class CannonController;
class Orb;
class PlayerController;
class PlayerStatsEntity;
struct SpellData;
struct UnitSpellData;

/// What the guest has earned the right to send for one of its players.
///
/// The master decides the battle. A guest decides only its own player's plays, and what follows
/// from them on its side: paying for an orb, queueing it, naming a spell's targets, and the moves,
/// transformations, cannon changes and village damage that its spells bring. Each of those steps is
/// allowed only when the step before it was seen and accepted, so that a guest can do nothing that
/// its hand, mana, charges and spells do not pay for. Only calls from a guest are booked and
/// checked here; the master's word and this peer's own need no backing.
class Warrants {
public:
    explicit Warrants(PlayerController& player) : player(&player) {}

    // Granted when a call of the guest is accepted.

    /// An orb leaves the hand: the payment and the queueing may follow.
    void OnOrbPlayed(const Orb& orb, int laneID, double activationTime);
    /// A spell is queued: its targets or lanes may follow.
    void OnSpellQueued(const SpellData& spell, double castTime);
    /// A spell names units or cannons: their transformation, move or new owner may follow.
    void OnTargetsNamed(const SpellData& spell, const std::vector<std::uint8_t>& targetIDs);
    /// A spell acts on lanes or sends a spell object down them: village damage may follow.
    void OnLanesNamed(const UnitSpellData& spell, int laneID, bool isLaser);
    /// This peer, as the master, set one of the player's resources.
    void OnMasterSet(int statType, int value);
    /// The battle begins: the first potion and hero power wait out their cooldowns.
    void OnBattleStart();

    // Checked, and used up, when a call of the guest arrives.

    /// A change of one of this player's resources, or of the opponent's village health.
    bool MaySetStat(PlayerController& target, int value, int statType);
    bool TakePlay(OrbType orbType, int orbID, int laneID, double activationTime);
    bool TakeHeroPower(int spellID, int laneID, double castTime);
    /// Also for the later hits of a random-hit spell, and for an abort.
    bool TakeCast(int spellID, double castTime, bool isAbort);
    bool TakeTransform(int playerID, int unitKind, int laneID, float laneT, double spawnTime);
    bool TakeRemoval(int unitNetworkID);
    bool TakeMove(int unitNetworkID, int laneID, float laneT);
    bool TakeCannon(int cannonNetworkID, int newOwnerID);
    /// The time at which the potion's or the hero power's next charge may be spent.
    bool TakeCoolDown(PlayerStatType charge, double readyTime);

    /// Whether a time that the guest stamped a call with is one that its clock can have shown
    /// lately: a few seconds behind this peer's match clock at most, and ahead of it by no more
    /// than a unit's spawn lead and what the guest has yet to hear of this peer's suspensions.
    bool IsTimely(double time) const;

private:
    struct Play {
        OrbType orbType;
        int orbID;
        int laneID;
        double activationTime;
        int cost;
        int paid = 0;
    };
    struct Cast {
        int spellID;
        double castTime;
        /// The last cast time that a later hit may carry.
        double lastCastTime;
        int uses;
    };
    enum class Kind : std::uint8_t { Transform, Move, Cannon };
    struct Change {
        Kind kind;
        int targetID;
        int spellID;
        /// A transformation is two calls: the new unit, then the old one's removal.
        bool isAdded = false;
    };

    struct Setting {
        int statType;
        int value;
        double time;
    };

    bool MaySetOwnStat(int value, int statType);
    /// Spends a charge of the potion or the hero power, once its cooldown is over.
    bool MaySpendCharge(PlayerStatType charge);
    bool MaySetMana(const PlayerStatsEntity& mana, int value);
    bool MayDamageVillage(PlayerController& target, int value);
    /// What the guest may have taken a resource to be when it changed it: this peer's value, what
    /// the guest itself last said, and what this peer set lately, which may still be on its way.
    std::vector<int> Bases(int statType, int current, int claimed) const;
    /// Counts the regeneration that the guest's mana earned since the last look.
    void AccrueMana();
    double& ReadyTimeOf(PlayerStatType charge);

    PlayerController* player;
    std::vector<Play> plays;
    std::vector<Cast> casts;
    std::vector<Change> changes;
    std::vector<Setting> masterSettings;
    /// The last mana that the guest gave its player, and village health that it gave the opponent.
    int claimedMana = -1;
    /// The last mana that the guest gave its player, taken here or not: what it goes on from.
    int seenMana = -1;
    int claimedVillage = -1;
    int heroPowers = 0;
    int potionMana = 0;
    /// Points of mana regeneration earned and not yet claimed; the last look on the match clock.
    double manaCredit = 0;
    double lastManaLook = -1;
    int villageDamage = 0;
    /// When the guest's next potion and hero power may be spent, on this peer's match clock.
    double potionReadyTime = 0;
    double powerReadyTime = 0;
};

}  // namespace gorath
