#include "battle/match/calls/SenderRules.h"

#include "battle/match/results/PlayerResult.h"
#include "battle/simulation/abilities/UnitAbility.h"
#include "battle/simulation/players/PlayerStatType.h"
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
    return Owner(sender, arguments) && outcome != PlayerResult::GameStateType::Win;
}

bool senders::StatKeeper(const CallSender& sender, const CallArguments& arguments) {
    const int statType = Integer(arguments.at(2));
    if (statType == static_cast<int>(PlayerStatType::Health)) return true;
    if (statType == static_cast<int>(PlayerStatType::Mana) && sender.isMaster) return true;
    return Owner(sender, arguments);
}

bool senders::MasterOrTransform(const CallSender& sender, const CallArguments& arguments) {
    const bool hasDied = std::get<bool>(arguments.at(1));
    return sender.isMaster || !hasDied;
}

bool senders::MasterOrCannonSpell(const CallSender& sender, const CallArguments& arguments) {
    const bool isSpell = std::get<bool>(arguments.at(2));
    return sender.isMaster || isSpell;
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
