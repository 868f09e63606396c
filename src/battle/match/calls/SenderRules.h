#pragma once

#include "engine/room/protocol/RoomMessages.h"

/// Which calls the other peer may send. A peer's own calls are never checked.
namespace gorath::senders {

bool Anyone(const CallSender& sender, const CallArguments& arguments);
bool Master(const CallSender& sender, const CallArguments& arguments);
/// The first argument names the sender's own player.
bool Owner(const CallSender& sender, const CallArguments& arguments);

/// The owner, who can lose or give up but not declare itself the winner; or the master, for a
/// player whose village has fallen.
bool Loser(const CallSender& sender, const CallArguments& arguments);
/// The master for health and mana; otherwise the owner, within what its plays and spells allow.
bool StatKeeper(const CallSender& sender, const CallArguments& arguments);
/// The owner, queueing a unit orb that it has played and paid for.
bool OwnerWithOrb(const CallSender& sender, const CallArguments& arguments);
/// The owner, queueing a spell orb that it has played and paid for, or its hero's power.
bool OwnerWithSpell(const CallSender& sender, const CallArguments& arguments);
/// The owner, naming the targets or lanes of a spell that it has queued.
bool Caster(const CallSender& sender, const CallArguments& arguments);
/// The master, or a guest's transform spell: first the new unit, then the old one's removal.
bool MasterOrTransformAdd(const CallSender& sender, const CallArguments& arguments);
bool MasterOrTransform(const CallSender& sender, const CallArguments& arguments);
/// The master, or a guest's spell moving a unit that it struck.
bool MasterOrMove(const CallSender& sender, const CallArguments& arguments);
/// The master, or a guest's spell on a cannon that it named.
bool MasterOrCannonSpell(const CallSender& sender, const CallArguments& arguments);
bool MasterOrNeutralizingSpell(const CallSender& sender, const CallArguments& arguments);
/// The master, or a player tapping a unit of their own.
bool MasterOrTap(const CallSender& sender, const CallArguments& arguments);

}  // namespace gorath::senders
