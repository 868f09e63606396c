#pragma once

#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Transform.h"

namespace gorath {

/// What the tests of the units' views look at on a unit's active model.
inline ModelInfo& ModelOf(const UnitController& unit) {
    return *unit.modelController->activeModel;
}

inline ClipPlayer& ClipsOf(const UnitController& unit) {
    return *ModelOf(unit).animation;
}

inline float SizeOf(const UnitController& unit) {
    return ModelOf(unit).transform()->localScale().y;
}

/// The size that the unit's model was made with; some models are made smaller than others.
inline float OwnSizeOf(const UnitController& unit) {
    return ModelOf(unit).startModelScale.y;
}

}  // namespace gorath
