#pragma once

#include <cstddef>

#include "foundation/singletons/GameManagerComponent.h"
#include "service/model/LocalPlayer.h"

namespace gorath {

/// Owns the player's profile and carries out the player's actions on the game service.
class LocalPlayerManager : public GameManagerComponent<LocalPlayer> {
public:
    // TODO: not built yet.
    void UseConsumable(ConsumableConstants /*consumable*/, std::nullptr_t /*callback*/) {}
};

}  // namespace gorath
