#include "battle/match/calls/SenderRules.h"

#include "battle/match/calls/Warrants.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/match/results/PlayerResult.h"
#include "battle/match/session/GameNetworkController.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitManager.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

/// Ids travel as a byte in some calls and as an int in others.
int Integer(const RoomValue& value) {
    const Byte* small = std::get_if<Byte>(&value);
    return small ? *small : std::get<int>(value);
}

/// The warrants of the sender's own player, when it is a guest that has one.
Warrants* GuestWarrants(const CallSender& sender) {
    if (sender.isMaster) return nullptr;
    const Ref<PlayerController> player = PlayerManager::FindPlayer(sender.actorNumber);
    return player ? player->warrants.get() : nullptr;
}

/// The master, or a guest that one of its spells entitles to the call.
template <class Take>
bool MasterOrWarranted(const CallSender& sender, Take take) {
    if (sender.isMaster) return true;
    Warrants* warrants = GuestWarrants(sender);
    return warrants && take(*warrants);
}

}  // namespace

bool senders::Anyone(const CallSender&, const CallArguments&) {
    return true;
}

bool senders::Master(const CallSender& sender, const CallArguments&) {
    return sender.isMaster;
}

bool senders::Owner(const CallSender& sender, const CallArguments& arguments) {
    return Integer(arguments.at(0)) == sender.actorNumber;
}

bool senders::Loser(const CallSender& sender, const CallArguments& arguments) {
    const auto outcome = static_cast<PlayerResult::GameStateType>(Integer(arguments.at(1)));
    if (outcome == PlayerResult::GameStateType::Win) return false;
    if (Owner(sender, arguments)) return true;
    // The master decides both villages' health, and reports the loss of a guest whose village it
    // has brought down when the guest does not.
    if (!sender.isMaster || outcome != PlayerResult::GameStateType::Lose) return false;
    const int playerID = Integer(arguments.at(0));
    const Ref<PlayerController> player = PlayerManager::FindPlayer(playerID);
    if (player && player->stats->GetStatValue(PlayerStatType::Health) <= 0) return true;
    // A surrender ends the match before the surrendering peer lowers its own village, so the
    // master's report can cross it and find that village standing here. It agrees with the end.
    const Ref<GameNetworkController> match = GameNetworkController::instance();
    return match && match->hasSurrendered(playerID);
}

bool senders::StatKeeper(const CallSender& sender, const CallArguments& arguments) {
    const int statType = Integer(arguments.at(2));
    if (sender.isMaster) {
        // The master's units, cannons and abilities change either village's health and mana.
        return statType == static_cast<int>(PlayerStatType::Health) ||
               statType == static_cast<int>(PlayerStatType::Mana) || Owner(sender, arguments);
    }
    const Ref<PlayerController> target = PlayerManager::FindPlayer(Integer(arguments.at(0)));
    Warrants* warrants = GuestWarrants(sender);
    return target && warrants && warrants->MaySetStat(*target, Integer(arguments.at(1)), statType);
}

bool senders::OwnerWithOrb(const CallSender& sender, const CallArguments& arguments) {
    if (!Owner(sender, arguments)) return false;
    if (sender.isMaster) return true;
    Warrants* warrants = GuestWarrants(sender);
    return warrants &&
           warrants->TakePlay(OrbType::Unit, Integer(arguments.at(1)), Integer(arguments.at(2)),
                              std::get<double>(arguments.at(3)));
}

bool senders::OwnerWithSpell(const CallSender& sender, const CallArguments& arguments) {
    if (!Owner(sender, arguments)) return false;
    if (sender.isMaster) return true;
    Warrants* warrants = GuestWarrants(sender);
    const int spellID = Integer(arguments.at(1));
    const int laneID = Integer(arguments.at(2));
    return warrants &&
           (warrants->TakePlay(OrbType::Spell, spellID, laneID,
                               std::get<double>(arguments.at(3))) ||
            warrants->TakeHeroPower(spellID, laneID, std::get<double>(arguments.at(3))));
}

bool senders::Caster(const CallSender& sender, const CallArguments& arguments) {
    if (!Owner(sender, arguments)) return false;
    if (sender.isMaster) return true;
    Warrants* warrants = GuestWarrants(sender);
    const bool isAbort = arguments.size() == 2;
    return warrants &&
           warrants->TakeCast(Integer(arguments.at(1)),
                              isAbort ? 0 : std::get<double>(arguments.back()), isAbort);
}

bool senders::MasterOrTransformAdd(const CallSender& sender, const CallArguments& arguments) {
    return MasterOrWarranted(sender, [&](Warrants& warrants) {
        return warrants.TakeTransform(Integer(arguments.at(1)), Integer(arguments.at(2)),
                                      Integer(arguments.at(3)), std::get<float>(arguments.at(5)),
                                      std::get<double>(arguments.at(4)));
    });
}

bool senders::MasterOrMove(const CallSender& sender, const CallArguments& arguments) {
    return MasterOrWarranted(sender, [&](Warrants& warrants) {
        return warrants.TakeMove(Integer(arguments.at(0)), Integer(arguments.at(1)),
                                 std::get<float>(arguments.at(2)));
    });
}

bool senders::MasterOrNeutralizingSpell(const CallSender& sender, const CallArguments& arguments) {
    return MasterOrWarranted(sender, [&](Warrants& warrants) {
        return warrants.TakeCannon(Integer(arguments.at(0)), -1);
    });
}

bool senders::MasterOrTransform(const CallSender& sender, const CallArguments& arguments) {
    const bool hasDied = std::get<bool>(arguments.at(1));
    return MasterOrWarranted(sender, [&](Warrants& warrants) {
        return !hasDied && warrants.TakeRemoval(Integer(arguments.at(0)));
    });
}

bool senders::MasterOrCannonSpell(const CallSender& sender, const CallArguments& arguments) {
    const bool isSpell = std::get<bool>(arguments.at(2));
    return MasterOrWarranted(sender, [&](Warrants& warrants) {
        return isSpell && warrants.TakeCannon(Integer(arguments.at(0)), Integer(arguments.at(1)));
    });
}

bool senders::MasterOrTap(const CallSender& sender, const CallArguments& arguments) {
    if (sender.isMaster) return true;
    const Ref<UnitController> unit =
        UnitManager::instance()->GetUnit(std::get<Byte>(arguments.at(0)));
    // An honest tap can cross the unit's removal on the wire; the handler ignores it.
    if (!unit) return true;
    const auto& abilities = unit->data().unitAbilities;
    const std::size_t index = std::get<Byte>(arguments.at(1));
    return unit->playerID() == sender.actorNumber && index < abilities.size() &&
           abilities[index].trigger == AbilityTriggerType::OnTap;
}

}  // namespace gorath
