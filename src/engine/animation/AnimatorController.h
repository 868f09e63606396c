/*
 * Holds a state machine as it is loaded, with its links resolved to indices into `states` and
 * `parameters`. Animators share it and keep their own times and values, so those two lists must
 * keep their order after loading.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorId.h"
#include "engine/animation/StateBehaviour.h"

namespace gorath {

// Values are stored as floats whatever the type. A trigger is set apart by being reset when a
// transition that tests it is taken.
GORATH_NAMED_ENUM(ParameterType, Trigger, Bool, Int, Float);

/// A test of one parameter against a number.
struct AnimatorCondition {
    enum class Test { Equal, NotEqual, Less, Greater };

    bool Holds(float value) const;

    std::size_t parameter = 0;
    // These defaults make a condition hold for whatever is not 0.
    Test test = Test::NotEqual;
    float operand = 0;
};

struct AnimatorTransition {
    static void Describe(Fields<AnimatorTransition>& fields);

    std::string to;
    std::vector<std::string> when;
    // In lengths of the state being left, so 0.75 is three quarters through it.
    std::optional<float> exitTime;
    // The cross-fade in seconds, at an animator speed of 1; 0 cuts.
    float duration = 0;
    // False keeps a transition from any state from restarting its own target while its conditions
    // go on holding.
    bool toSelf = true;

    /// `to` and `when`, resolved on loading.
    std::size_t target = 0;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    static void Describe(Fields<AnimatorState>& fields);

    // Falls back to 1 so that normalized time can be divided by it and still runs without a clip.
    float length() const { return clip && clip->length > 0 ? clip->length : 1; }
    bool loops() const { return clip && Repeats(clip->wrap); }

    std::string name;
    std::string tag;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    // Originals only; animators call their own clones.
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;
    std::vector<AnimatorTransition> transitions;
};

/// The state machine that animators share. The format is in docs/animation.md.
class AnimatorController : public Asset {
public:
    static void Describe(Fields<AnimatorController>& fields);

    struct Parameter {
        AnimatorId id;
        ParameterType type;
    };

    std::optional<std::size_t> FindState(AnimatorId id) const;
    std::optional<std::size_t> FindParameter(AnimatorId id) const;

    std::vector<Parameter> parameters;
    /// Never empty; the first is where an animator starts.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

private:
    void OnLoaded() override;
    void Resolve(AnimatorTransition& transition) const;
    AnimatorCondition ReadCondition(const std::string& text) const;

    OrderedMap<std::string, ParameterType> declaredParameters;
};

}  // namespace gorath
