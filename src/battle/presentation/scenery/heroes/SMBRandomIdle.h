#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/Ref.h"
#include "engine/animation/StateBehaviour.h"

namespace gorath {

class Animator;

/// Now and then has a hero's idle state followed by one of its three variants.
class SMBRandomIdle : public StateBehaviour {
public:
    static void Describe(Fields<SMBRandomIdle>& fields);

    /// These all get the same choice.
    void Init(std::vector<Ref<Animator>> animators) { animsToSet = std::move(animators); }
    void OnStateEnter(Animator& animator) override;

private:
    /// Kept for the template; the parameter set is always "IdleVariant".
    std::string parameterName;
    float variationProbability = 0.2f;
    std::vector<Ref<Animator>> animsToSet;
};

}  // namespace gorath
