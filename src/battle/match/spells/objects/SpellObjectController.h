#pragma once

#include "base/math/Vector3.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

class LaneController;
class PlayerController;
class UnitController;
struct UnitSpellData;
struct GameResults;

/// A spell that travels along a lane and strikes the units it touches. Each peer moves its own
/// copy.
class SpellObjectController : public Poolable {
public:
    virtual void Init(PlayerController& spellCaster, LaneController& startLane,
                      const UnitSpellData& spell);
    /// One physics step. True when the object has left play.
    virtual bool ManualUpdate() = 0;
    void RemoveFromBattleField(bool withPoof);

    int laneID() const;

    Ref<PlayerController> caster;
    Ref<LaneController> lane;
    /// Null until the object is first used.
    const UnitSpellData* unitSpellData = nullptr;
    /// The distance from the caster's end of the lane.
    float laneT = 0;

protected:
    Vector3 LanePosition() const;
    /// Applies the spell's effects, unless the unit carries a spell shield.
    void Strike(UnitController& unit);
    /// Does nothing except on the caster's owner side.
    void DamageVillage(int damage);
    /// Stops the spell's sustained sound.
    void StopAudio(float delay);

private:
    void Start() override;
    void OnDisable() override;
    void OnApplicationQuit() override { isApplicationQuitting = true; }

    void HandleGameOver(const GameResults& results);

    bool isApplicationQuitting = false;
};

}  // namespace gorath
