#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class GameSceneController;
class PlayerController;

/// What a player's owner side decides for it: mana regeneration, potions, the hero power and its
/// own defeat. Each decision takes effect through a remote call.
class PlayerClientController : public Component {
public:
    static void Describe(Fields<PlayerClientController>& fields);

    /// Starts the first cooldowns.
    void ClientStart();
    /// Once per physics step while the battle runs.
    void ManualUpdate();
    void ActivateManaPotion();
    void ActivateGorathPower();

private:
    void Awake() override;

    void RegenerateMana();
    float ManaInterval() const;
    void ReportDefeat();

    Ref<PlayerController> playerController;
    Ref<GameSceneController> gsc;
    bool allowGameOverInDevMode = false;
};

}  // namespace gorath
