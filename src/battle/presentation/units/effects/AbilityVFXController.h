#pragma once

#include "battle/simulation/units/UnitList.h"
#include "engine/animation/AnimatorId.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

class Animator;
class LaneController;
struct UnitAbility;
class UnitController;

/// Base of the pooled effects of abilities and attacks. They only show; they change nothing.
///
/// An effect's whole life is one task, `Show`. All that is seen hangs below its animator, on a
/// child object that is active only between `Play` and the return to the pool.
class AbilityVFXController : public Poolable {
public:
    static void Describe(Fields<AbilityVFXController>& fields);

    /// Starts the show. Hits and attacks have neither targets nor an ability.
    void Init(UnitController& unit, const UnitList& targetList = {},
              const UnitAbility* unitAbility = nullptr);
    /// The owner has left play. Most effects play on to their end.
    virtual void Remove() {}
    void ResetPoolable() override;

    void ScaleToLane(const LaneController& lane);
    void ToggleAnimator(bool toggle);

protected:
    /// The first-frame step: the animator starts switched off.
    void Start() override;
    /// Where a preview calls for it: plays where it stands.
    void Test() { Play(); }

    virtual Task Show(UnitList targetList, const UnitAbility* unitAbility) = 0;

    void Play(AnimatorId state = "impact");
    Task ReturnAfter(float seconds);
    /// Stands where the owner stands, scaled to its lane, and stays there.
    void PlaceAtOwner();
    /// Takes the place, turn and scale of `parent`, and follows it.
    void AttachTo(Transform* parent);
    /// Effects are drawn for the local side. These do nothing for it, and face the other way for
    /// the remote one.
    void MirrorForSide();
    void TurnForSide();
    Ref<Transform> ownerAnchor() const;

    Ref<Animator> anim;
    /// Null while the effect rests.
    Ref<UnitController> owner;
};

}  // namespace gorath
