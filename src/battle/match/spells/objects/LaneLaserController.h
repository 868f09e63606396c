#pragma once

#include "battle/match/spells/objects/SpellObjectController.h"
#include "engine/scene/Task.h"

namespace gorath {

/// A beam that sweeps each lane in turn, back and forth, burning what it passes over.
class LaneLaserController : public SpellObjectController {
public:
    void Init(PlayerController& spellCaster, LaneController& startLane,
              const UnitSpellData& spell) override;
    bool ManualUpdate() override;

    /// Whether the spell's initial delay has passed and the beam moves.
    bool delayIsOver = false;
    bool isSwitchingLane = false;

private:
    static constexpr float laneSwitchDelay = 0.2f;

    void OnTriggerEnter(BoxCollider& other) override;

    /// Turns the beam round at a lane's end. True when that was the last sweep of the last lane.
    bool FinishSweep();
    int VillageDamage() const;
    Task CoWaitInitialDelay();
    Task CoSwitchLane();

    int currentLaneID = 0;
    int laneRepeatCount = 0;
    int laneMaxRepeatCount = 0;
    /// 0 while the beam moves away from the caster, 1 while it comes back.
    int directionSwitch = 0;
    float laneMoveDuration = 0;
    /// Progress of the current sweep, 0..1.
    float laserMoveTime = 0;
};

}  // namespace gorath
