/*
 * Runs a state machine over the clips of a shared controller and shows the result as weighted
 * layers. A step obeys a waiting `Play`, or enters the first state if nothing is playing, then
 * moves the times on, takes at most one transition and commits a pose. The first entry of
 * `playing` has a fade of 1, which makes the weights add up to 1. Behaviours are called in the
 * middle of a step and may empty `playing`, so it is checked again once they have run.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipTrack.h"

namespace gorath {
namespace {

// Goes by the dynamic type, so that a derived behaviour is copied whole. One whose type is not
// registered becomes a plain `StateBehaviour`.
std::shared_ptr<StateBehaviour> Clone(const StateBehaviour& original) {
    const TypeInfo* registered = TypeRegistry::Find(typeid(original));
    const TypeInfo& type = registered ? *registered : TypeOf<StateBehaviour>();
    const std::shared_ptr<void> copy = type.create();
    type.Copy(dynamic_cast<const void*>(&original), copy.get(), {});
    // The result points at the `StateBehaviour` within the copy but shares ownership of the whole
    // object, so that is what gets deleted in the end.
    return {copy, static_cast<StateBehaviour*>(type.asTracked(copy.get()))};
}

bool HasReached(float exitTime, const AnimatorState& state, float from, float to) {
    // Here the exit time stays reached once it is passed, so the transition can still open later,
    // when its conditions come to hold.
    if (!state.loops() || exitTime > 1) return to >= exitTime;
    // In a loop, an exit time comes round once in each pass: for 0.75, a step from 1.7 to 1.8
    // takes the floor from 0 to 1. An exit time of 0 needs its own test on the first step, where
    // the floor does not change.
    return (from == 0 && exitTime == 0) || std::floor(to - exitTime) > std::floor(from - exitTime);
}

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Base<AnimationPlayer>();
    fields.Add("controller", &Animator::controller);
    fields.Add("speed", &Animator::speed);
}
GORATH_REGISTER(Animator);

void Animator::Play(AnimatorId state, std::optional<float> normalizedTime) {
    // There is room for one request, so the last valid call before a step wins.
    if (HasState(state)) request = Request{*controller->FindState(state), normalizedTime};
}

bool Animator::HasState(AnimatorId state) const {
    return controller && controller->FindState(state);
}

AnimatorStateInfo Animator::currentState() const {
    if (!controller) return {};
    // Before the first step this reports the first state at time 0, which is where that step will
    // begin unless `Play` asks for another.
    const Playing current = playing.empty() ? Playing() : playing.back();
    const AnimatorState& state = StateOf(current);
    return {state.name, StringToHash(state.name), StringToHash(state.tag), state.length(),
            current.normalizedTime};
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    const auto index = controller ? controller->FindParameter(parameter) : std::nullopt;
    if (!index) return;
    // Values appear with the first write to a known parameter. That they are not empty therefore
    // implies a controller, which `GetFloat` relies on.
    values.resize(controller->parameters.size());
    values[*index] = value;
}

float Animator::GetFloat(AnimatorId parameter) const {
    const auto index = values.empty() ? std::nullopt : controller->FindParameter(parameter);
    return index ? values[*index] : 0;
}

bool Animator::HasParameter(AnimatorId parameter) const {
    return controller && controller->FindParameter(parameter);
}

int Animator::GetInteger(AnimatorId parameter) const {
    return Math::ToInt(GetFloat(parameter));
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> all;
    if (!controller) return all;
    for (const AnimatorState& state : controller->states) {
        if (state.clip) all.push_back(state.clip);
    }
    return all;
}

const AnimatorState& Animator::StateOf(const Playing& shown) const {
    return controller->states[shown.state];
}

// The controller is shared, so each animator clones the behaviours on first use and they can keep
// data of their own. The clones outlast deactivation, unlike the playing states and the
// parameters.
const std::vector<Animator::Behaviour>& Animator::behaviours() {
    if (ownBehaviours) return *ownBehaviours;
    ownBehaviours.emplace();
    for (std::size_t state = 0; controller && state < controller->states.size(); ++state) {
        for (const auto& original : controller->states[state].behaviours)
            ownBehaviours->push_back({state, Clone(*original)});
    }
    return *ownBehaviours;
}

void Animator::OnDeactivated() {
    playing.clear();
    request.reset();
    values.clear();
}

void Animator::Advance(float seconds) {
    if (!controller) return;
    // A behaviour may deactivate or destroy the object, which leaves nothing playing.
    if (request || playing.empty()) Obey(std::exchange(request, {}).value_or(Request()));
    if (playing.empty()) return;

    // Taken after `Obey`, so that exit times are tested against the state that is now current and
    // over just this step.
    const float previousTime = playing.back().normalizedTime;
    AdvanceTimes(seconds * speed);
    // Transitions come after the times have moved, so a state entered here is first shown at its
    // very start and moves on in the next step.
    if (const AnimatorTransition* transition = FindTransition(previousTime)) Take(*transition);
    if (!playing.empty()) ShowStates();
}

// Without a time, asking for the current state changes nothing while it loops or has not reached
// 1. In other cases the state is entered with a cut, even if it is the current one.
void Animator::Obey(const Request& order) {
    if (!order.normalizedTime && !playing.empty()) {
        const Playing& current = playing.back();
        if (current.state == order.state &&
            (current.normalizedTime < 1 || StateOf(current).loops()))
            return;
    }
    Enter(order.state, order.normalizedTime.value_or(0), 0);
}

void Animator::AdvanceTimes(float seconds) {
    for (Playing& shown : playing) {
        const AnimatorState& state = StateOf(shown);
        const float from = shown.normalizedTime * state.length();
        // `length()` is above 0 even without a clip, so the division holds. A step of 0.1 seconds
        // at state speed 1.5 in a clip of 2 seconds adds 0.075.
        shown.normalizedTime += seconds * state.speed / state.length();
        // Fading goes by the size of the step, so it also completes when the animator plays
        // backwards. The cap makes a finished fade exactly 1, which the test below compares with.
        shown.fade = std::min(shown.fade + std::abs(seconds) * shown.fadeRate, 1.0f);
        if (state.clip)
            PassEvents(*state.clip, from, shown.normalizedTime * state.length(), state.clip->wrap);
    }
    // A state that has faded in hides all before it.
    while (playing.size() > 1 &&
           std::any_of(playing.begin() + 1, playing.end(),
                       [](const Playing& shown) { return shown.fade == 1; })) {
        playing.erase(playing.begin());
    }
}

// The first open transition wins, in listed order, with those from any state ahead of the current
// state's own. States that are fading out are not asked.
const AnimatorTransition* Animator::FindTransition(float previousTime) const {
    for (const auto* transitions :
         {&std::as_const(*controller).anyState, &StateOf(playing.back()).transitions}) {
        for (const AnimatorTransition& transition : *transitions) {
            if (IsOpen(transition, previousTime)) return &transition;
        }
    }
    return nullptr;
}

bool Animator::IsOpen(const AnimatorTransition& transition, float previousTime) const {
    const Playing& current = playing.back();
    if (transition.target == current.state && !transition.toSelf) return false;
    if (transition.exitTime &&
        !HasReached(*transition.exitTime, StateOf(current), previousTime, current.normalizedTime))
        return false;
    // With no conditions this is true, leaving the decision to the exit time.
    return std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
        return condition.Holds(values.empty() ? 0 : values[condition.parameter]);
    });
}

void Animator::Take(const AnimatorTransition& transition) {
    // Only the triggers that this transition tests are used up. That happens before `Enter`, so a
    // trigger set by a behaviour during the change is kept for a later step.
    for (const AnimatorCondition& condition : transition.conditions) {
        const auto& [id, type] = controller->parameters[condition.parameter];
        if (type == ParameterType::Trigger) ResetTrigger(id);
    }
    Enter(transition.target, 0, transition.duration);
}

void Animator::Enter(std::size_t state, float normalizedTime, float fadeSeconds) {
    if (!playing.empty()) {
        // The old state is still current while its exit is announced, and the new one is current
        // by the time its entry is. If an exit callback deactivates the object, nothing is
        // entered.
        Notify(playing.back().state, &StateBehaviour::OnStateExit);
        if (playing.empty()) return;
    }
    if (fadeSeconds > 0) {
        // A fade of 0.25 seconds grows by 4 a second. Earlier fades are left running below the new
        // one.
        playing.push_back({state, normalizedTime, 0, 1 / fadeSeconds});
    } else {
        playing.assign({{state, normalizedTime}});
    }
    Notify(state, &StateBehaviour::OnStateEnter);
}

void Animator::Notify(std::size_t state, void (StateBehaviour::*callback)(Animator&)) {
    for (const Behaviour& behaviour : behaviours()) {
        if (behaviour.state == state)
            RunGuarded(this, [&] { (*behaviour.logic.*callback)(*this); });
    }
}

void Animator::ShowStates() {
    BeginPose();
    // From the newest state back, each takes its fade's share of what is left. Fades of 1, 0.5 and
    // 0.25, oldest first, give weights of 0.375, 0.375 and 0.25.
    float weightLeft = 1;
    for (const Playing& shown : playing | std::views::reverse) {
        const AnimatorState& state = StateOf(shown);
        AddToPose(state.clip.get(), shown.normalizedTime * state.length(),
                  state.clip ? state.clip->wrap : WrapMode::Once, weightLeft * shown.fade);
        weightLeft *= 1 - shown.fade;
    }
    CommitPose();
}

}  // namespace gorath
