#pragma once

#include <memory>
#include <string>

#include "gamedata/spells/SpellVisualEffectType.h"

namespace gorath {

class IDestructibleController;
class Orb;
class PlayerController;
class UnitController;

/// What the match sets off on the HUD and in the scenery: the hand and the charges, emotes, the
/// spells' visuals and the end of the battle. The HUD implements it and the battle scene hands it
/// to `Use` as it wakes, so that the players, the orbs and the spells build without their views.
/// The default shows nothing, and knows every emote.
class MatchLooks {
public:
    virtual ~MatchLooks() = default;

    /// The looks in use; never null.
    static MatchLooks& current();
    /// Null restores the default.
    static void Use(MatchLooks* looks);

    /// The local hand's slots: the first `numUnitOrbs` for units, the next `numSpellOrbs` for
    /// spells.
    virtual void InitHand(int /*numUnitOrbs*/, int /*numSpellOrbs*/) {}
    /// Hides the hand, the mana potion and the hero power, for the developers' panel.
    virtual void HideHand() {}
    /// A dealt orb in the local hand's slot, playable from `readyTime`.
    virtual void ShowOrbInHand(const std::shared_ptr<Orb>& /*orb*/, int /*handIndex*/,
                               double /*readyTime*/) {}
    /// The local player's mana potion and hero power wait until `readyTime`, with `count` charges.
    virtual void CoolDownManaButton(double /*readyTime*/, int /*count*/, bool /*updateCharges*/) {}
    virtual void CoolDownGorathPowerButton(double /*readyTime*/, int /*count*/,
                                           bool /*updateCharges*/) {}
    /// The mana bar's boost for the local player's mana potion.
    virtual void ActivateManaCrystal() {}

    virtual bool HasEmote(int /*emoteID*/) const { return true; }
    virtual void DisplayEmote(int /*playerID*/, int /*emoteID*/) {}
    /// One of the first four emotes, drawn at random, for the remote player.
    virtual void DisplayRandomEmote(int /*playerID*/) {}

    /// A spell lands on `target` in `impactDelay` seconds.
    virtual void ShowSpellEffect(SpellVisualEffectType /*type*/, PlayerController& /*caster*/,
                                 IDestructibleController& /*target*/, float /*impactDelay*/) {}
    /// A unit's spell shield has turned a spell away.
    virtual void ShowSpellShieldImpact(UnitController& /*unit*/) {}
    /// A spell's name floats over the unit that it struck, in its caster's colour.
    virtual void ShowSpellName(UnitController& /*unit*/, const std::string& /*name*/,
                               bool /*casterIsLocal*/) {}

    virtual void ShowGameOverExplosions(const PlayerController& /*loser*/) {}
    virtual void ShowWinLoseAnimations(int /*winnerID*/) {}
    virtual void ShowOpponentSurrendered() {}
};

}  // namespace gorath
