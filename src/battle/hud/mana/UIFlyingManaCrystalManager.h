#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Transform;

/// Marks the template of a flying crystal.
class UIFlyingManaCrystalController : public Component {};

/// Throws crystals in arcs from its own place to a target.
class UIFlyingManaCrystalManager : public Component {
public:
    static void Describe(Fields<UIFlyingManaCrystalManager>& fields);

    void Init(int numberOfCrystals);
    void Activate();

private:
    Ref<UIFlyingManaCrystalController> flyingManaCrystalPrefab;
    Ref<Transform> targetTransform;

    std::vector<Ref<Transform>> flyingManaCrystals;
};

}  // namespace gorath
