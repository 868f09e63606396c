#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace gorath {

class GameSceneController;
class PlayerController;

/// What a player's owner side decides for it: mana regeneration, potions, the hero power and its
/// own defeat (and, on the master, a fallen guest's that is overdue). Each decision takes effect
/// through a remote call.
class PlayerClientController : public Component {
public:
    static void Describe(Fields<PlayerClientController>& fields);

    /// Seconds of battle time for which the master waits for a fallen guest's own report.
    static constexpr double opponentReportGrace = 5;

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
    void AwaitOpponentsReport(const PlayerController& opponent);

    Ref<PlayerController> playerController;
    Ref<GameSceneController> gsc;
    bool allowGameOverInDevMode = false;

    std::optional<double> opponentFellAt;
    bool hasReportedOpponentsDefeat = false;
};

}  // namespace gorath
