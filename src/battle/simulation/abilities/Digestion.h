#pragma once

#include <memory>

#include "base/Ref.h"
#include "base/Tracked.h"
#include "battle/simulation/units/UnitLife.h"
#include "battle/simulation/units/UnitTraits.h"
#include "engine/scene/Task.h"

namespace gorath {

class AbilityEatTarget;

/// One meal of a burrowing eater, run on the master client. The eater tunnels on until it is under
/// its victim, surfaces, holds it and bites at a fixed rate; when the meal ends, however it ends,
/// both get their old manners back. The meal's own tasks keep it alive.
class Digestion : public Tracked, public std::enable_shared_from_this<Digestion> {
public:
    static void Begin(const AbilityEatTarget& effect, UnitController& eater,
                      UnitController& victim);

    Digestion(const AbilityEatTarget& effect, UnitController& eater, UnitController& victim);

private:
    static Task Digest(std::shared_ptr<Digestion> meal);
    /// Ends the meal early when it can no longer go on.
    static Task Watch(std::shared_ptr<Digestion> meal);
    /// Runs on the victim, and frees it should the eater vanish.
    static Task Guard(std::shared_ptr<Digestion> meal);

    void Seize();
    void Surface();
    bool IsApproaching() const;
    bool IsVictimConverted() const;
    float GetBiteInterval() const;

    void ForceStopDigesting();
    void OnUnitChangedLane();
    void OnOwnerRemoved();
    void ResetOwner();
    void ResetTarget() const;
    void Unsubscribe();

    float tickRate;
    int amount;
    Ref<UnitController> owner;
    UnitLife ownerLife;
    UnitLife target;
    // What the meal changes in the two units, and gives back when it ends.
    UnitIntangiblenessType cachedOwnerIntangibleness;
    UnitIntangiblenessType cachedTargetIntangibleness;
    UnitAttackType cachedOwnerAttackType;
    UnitAttackType cachedTargetAttackType;
    /// The victim has changed sides: it is finished off, and the meal ends with its health.
    bool forceStopDigesting = false;
    bool hasEnded = false;
    TaskHandle digestTask;
    TaskHandle watchTask;
};

}  // namespace gorath
