#pragma once

#include <string>
#include "engine/scene/Component.h"

namespace gorath {

class UnitController;

/// Holds the models of every kind that a unit object can stand for, and shows one.
// TODO: not built yet.
class UnitModelController : public Component {
public:
    void Init(UnitController& /*unit*/, float /*leadInDuration*/) {}
    void OnRemove(bool /*hasDied*/) {}
    void LocateModelInfos() {}
    /// The length in seconds of a clip of the model shown; 0 when it has no such clip.
    float GetClipLength(const std::string& /*clipName*/) const { return 0; }
};

}  // namespace gorath
