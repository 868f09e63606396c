#pragma once

#include <vector>

#include "engine/animation/AnimatorId.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

class Animator;
class LaneController;
class Renderer;

/// Base of the pooled effects of spells and conditions. They only show; they change nothing.
///
/// What is seen hangs below the animator, on a child that is inactive while the effect rests, so
/// its particles start afresh with every show. Resting is set up in `ResetPoolable` and never in
/// `Start`: a pool that has run empty lends a copy before that copy's first frame. For the same
/// reason no effect plays a state to warm its animator up when it first starts, which would switch
/// a copy lent that way off in the middle of its show.
class PooledFX : public Poolable {
public:
    static void Describe(Fields<PooledFX>& fields);

    void ResetPoolable() override;
    /// One switch for every effect, not an operation each kind overrides: they all switch their
    /// animator the same way, and nothing calls it through the base for a kind to differ.
    void ToggleAnimator(bool toggle);
    void ScaleToLane(const LaneController& lane);

    /// Found among the children when the template names none. An effect may do without.
    Ref<Animator> anim;

protected:
    using Renderers = std::vector<Ref<Renderer>>;

    void Awake() override;

    /// Both switch the animator on.
    void Play(AnimatorId state);
    void Trigger(AnimatorId trigger);
    /// Goes back to the pool that much later, in scaled time.
    void ReturnAfter(float seconds);

    void PlaceAt(Vector3 position, const LaneController& lane);
    /// Takes the place and scale of `parent` and follows it, but keeps its own turn in the world:
    /// an effect made for one side faces alike on every target.
    void AttachTo(Transform& parent);
    /// Stays where it is from now on.
    void Detach();
    void MirrorIf(bool isMirrored);

    static void SetVisible(const Renderers& renderers, bool isVisible);
    /// Shows one of the variants, at random, and hides the others.
    static void ShowOneOf(const Renderers& variants);
};

}  // namespace gorath
