#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimatorId.h"
#include "engine/animation/StateBehaviour.h"

namespace gorath {

class AnimatorController;
struct AnimatorState;
struct AnimatorTransition;

/// The state that an animator is in, at the moment of asking.
struct AnimatorStateInfo {
    bool IsName(AnimatorId id) const { return id.hash == shortNameHash; }
    bool IsTag(AnimatorId id) const { return id.hash == tagHash; }

    std::string_view name;
    int shortNameHash = 0;
    int tagHash = 0;
    float length = 0;
    /// 1 at the end of the clip, and counting on from there.
    float normalizedTime = 0;
};

/// Plays clips as a state machine chooses them; see docs/animation.md. What it is told takes effect
/// when it next runs, before that frame's late updates. Unknown states and parameters are ignored.
class Animator : public AnimationPlayer {
public:
    static void Describe(Fields<Animator>& fields);

    static constexpr int StringToHash(std::string_view name) { return AnimatorId::HashOf(name); }

    /// Without a time, a state that is still playing carries on and any other starts from 0.
    void Play(AnimatorId state, std::optional<float> normalizedTime = std::nullopt);
    bool HasState(AnimatorId state) const;
    /// During a cross-fade, the state that is fading in.
    AnimatorStateInfo currentState() const;
    bool isInTransition() const { return playing.size() > 1; }

    /// A trigger stays set until a transition uses it.
    void SetTrigger(AnimatorId trigger) { SetFloat(trigger, 1); }
    void ResetTrigger(AnimatorId trigger) { SetFloat(trigger, 0); }
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetInteger(AnimatorId parameter, int value) {
        SetFloat(parameter, static_cast<float>(value));
    }
    void SetFloat(AnimatorId parameter, float value);
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    int GetInteger(AnimatorId parameter) const;
    float GetFloat(AnimatorId parameter) const;
    bool HasParameter(AnimatorId parameter) const;

    /// The clips of all states.
    std::vector<std::shared_ptr<const AnimationClip>> clips() const;

    template <class T>
    std::vector<Ref<T>> GetBehaviours() {
        std::vector<Ref<T>> matches;
        for (const Behaviour& each : behaviours()) {
            if (T* match = dynamic_cast<T*>(each.logic.get())) matches.emplace_back(match);
        }
        return matches;
    }
    template <class T>
    Ref<T> GetBehaviour() {
        const std::vector<Ref<T>> matches = GetBehaviours<T>();
        return matches.empty() ? Ref<T>() : matches.front();
    }

    float speed = 1;

private:
    /// A state that is shown.
    struct Playing {
        std::size_t state = 0;
        float normalizedTime = 0;
        /// Its share of what it and the states before it show, and how fast that grows to 1.
        float fade = 1;
        float fadeRate = 0;
    };

    struct Request {
        std::size_t state = 0;
        std::optional<float> normalizedTime;
    };

    struct Behaviour {
        std::size_t state = 0;
        std::shared_ptr<StateBehaviour> logic;
    };

    void OnDeactivated() override;
    void Advance(float seconds) override;

    const AnimatorState& StateOf(const Playing& shown) const;
    const std::vector<Behaviour>& behaviours();
    void Obey(const Request& order);
    void AdvanceTimes(float seconds);
    const AnimatorTransition* FindTransition(float previousTime) const;
    bool IsOpen(const AnimatorTransition& transition, float previousTime) const;
    void Take(const AnimatorTransition& transition);
    void Enter(std::size_t state, float normalizedTime, float fadeSeconds);
    void Notify(std::size_t state, void (StateBehaviour::*callback)(Animator&));
    void ShowStates();

    std::shared_ptr<AnimatorController> controller;

    /// The current state last, after those that are fading out. Empty until the first run.
    std::vector<Playing> playing;
    std::optional<Request> request;
    /// By parameter; empty while all are 0.
    std::vector<float> values;
    std::optional<std::vector<Behaviour>> ownBehaviours;
};

}  // namespace gorath
