#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class MeshUIComponent;

/// Gives each swirl a speed of its own, in its mesh, so that all can share one material.
/// A weak device gets flat pictures instead.
class UITwirlInitializer : public Component {
public:
    static void Describe(Fields<UITwirlInitializer>& fields);

private:
    void Start() override;
    void GiveSpeed(MeshUIComponent& swirl) const;

    std::vector<Ref<MeshUIComponent>> meshUIComponents;
    float scrollSpeedMedian = 0;
    float scrollSpeedVariance = 0;
};

}  // namespace gorath
