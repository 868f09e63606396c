#pragma once

#include "engine/room/protocol/RoomMessages.h"

/// Which calls the other peer may send. A peer's own calls are never checked.
namespace gorath::senders {

bool Anyone(const CallSender& sender, const CallArguments& arguments);
bool Master(const CallSender& sender, const CallArguments& arguments);
/// The first argument names the sender's own player.
bool Owner(const CallSender& sender, const CallArguments& arguments);

/// The owner, who can lose or give up but not declare itself the winner.
bool Loser(const CallSender& sender, const CallArguments& arguments);
/// Health from anyone, since spells damage villages; mana from the owner or the master, whose
/// abilities change it; charges from the owner.
bool StatKeeper(const CallSender& sender, const CallArguments& arguments);
/// The master, or a transform spell taking a unit out alive.
bool MasterOrTransform(const CallSender& sender, const CallArguments& arguments);
/// The master, or a spell taking a cannon.
bool MasterOrCannonSpell(const CallSender& sender, const CallArguments& arguments);
/// The master, or a player tapping a unit of their own.
bool MasterOrTap(const CallSender& sender, const CallArguments& arguments);

}  // namespace gorath::senders
