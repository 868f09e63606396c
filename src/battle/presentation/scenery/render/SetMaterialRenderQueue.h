#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Moves its renderer's material to another queue, at its start or some seconds later.
class SetMaterialRenderQueue : public Component {
public:
    static void Describe(Fields<SetMaterialRenderQueue>& fields);

private:
    void Start() override;

    int renderQueue = 0;
    float delay = 0;
};

}  // namespace gorath
