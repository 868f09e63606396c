/*
 * Turns the names and condition texts of a loaded controller into indices and tests, so that a
 * running animator needs no text to choose a transition. Parameters are listed first, as
 * conditions look them up, and then every transition is resolved against the states. An unknown
 * name or malformed number throws `JsonError` out of loading.
 */
#include "engine/animation/AnimatorController.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "engine/animation/ClipTrack.h"

namespace gorath {
namespace {

using Test = AnimatorCondition::Test;

constexpr std::pair<std::string_view, Test> comparisons[] = {
    {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};

// Compares by hash, whether the member is a text or an `AnimatorId`. If several items match, the
// first is found.
template <class Items, class Name>
std::optional<std::size_t> IndexOf(const Items& items, AnimatorId id, Name name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (AnimatorId(items[i].*name) == id) return i;
    }
    return std::nullopt;
}

template <class T>
T Required(std::optional<T> found, std::string_view what, std::string_view name) {
    if (!found) throw JsonError(Format("no {0} \"{1}\"", what, name));
    return *found;
}

}  // namespace

bool AnimatorCondition::Holds(float value) const {
    switch (test) {
        case Test::Equal: return value == operand;
        case Test::NotEqual: return value != operand;
        case Test::Less: return value < operand;
        case Test::Greater: return value > operand;
    }
    return false;
}

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Add("to", &AnimatorTransition::to);
    fields.Add("when", &AnimatorTransition::when);
    fields.Add("exitTime", &AnimatorTransition::exitTime);
    fields.Add("duration", &AnimatorTransition::duration);
    fields.Add("toSelf", &AnimatorTransition::toSelf);
}

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Add("name", &AnimatorState::name);
    fields.Add("tag", &AnimatorState::tag);
    fields.Add("clip", &AnimatorState::clip);
    fields.Add("speed", &AnimatorState::speed);
    fields.Add("behaviours", &AnimatorState::behaviours);
    fields.Add("transitions", &AnimatorState::transitions);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Add("parameters", &AnimatorController::declaredParameters);
    fields.Add("states", &AnimatorController::states);
    fields.Add("anyState", &AnimatorController::anyState);
}

std::optional<std::size_t> AnimatorController::FindState(AnimatorId id) const {
    return IndexOf(states, id, &AnimatorState::name);
}

std::optional<std::size_t> AnimatorController::FindParameter(AnimatorId id) const {
    return IndexOf(parameters, id, &Parameter::id);
}

void AnimatorController::OnLoaded() {
    if (states.empty()) throw JsonError("an animator needs a state");
    // This order fixes the indices that conditions and the animators' values use, so it has to be
    // complete before the first `Resolve`.
    for (const auto& [parameter, type] : declaredParameters)
        parameters.push_back({parameter, type});
    for (AnimatorTransition& transition : anyState) Resolve(transition);
    for (AnimatorState& state : states) {
        // Animators dereference every behaviour when they clone them, so empty entries must go.
        std::erase(state.behaviours, nullptr);
        for (AnimatorTransition& transition : state.transitions) Resolve(transition);
    }
}

void AnimatorController::Resolve(AnimatorTransition& transition) const {
    transition.target = Required(FindState(transition.to), "state", transition.to);
    for (const std::string& text : transition.when)
        transition.conditions.push_back(ReadCondition(text));
    // With neither conditions nor an exit time the transition would open on the first step. It
    // waits for the end of the clip instead.
    if (transition.when.empty() && !transition.exitTime) transition.exitTime = 1;
}

// Reads `speed > 0.5` as a comparison, `!grounded` as equal to 0 and a bare `grounded` as not
// equal to 0, the last two by way of the defaults of `AnimatorCondition`.
AnimatorCondition AnimatorController::ReadCondition(const std::string& text) const {
    const auto parameter = [this](std::string_view word) {
        return Required(FindParameter(Str::Trim(word)), "parameter", Str::Trim(word));
    };
    // Comparisons are looked for before a leading `!`, and a sign is found anywhere in the text,
    // so a parameter whose name contains one cannot be used in a condition.
    for (const auto& [sign, test] : comparisons) {
        if (!Str::Contains(text, sign)) continue;
        const auto [left, right] = Str::Cut(text, sign);
        return {parameter(left), test, Required(TryParse<float>(right), "number", right)};
    }
    if (text.starts_with('!')) return {parameter(text.substr(1)), Test::Equal};
    return {parameter(text)};
}

}  // namespace gorath
