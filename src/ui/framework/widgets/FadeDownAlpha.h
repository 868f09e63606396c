#pragma once

#include "engine/scene/Component.h"

namespace gorath {

class Renderer;

/// Fades the renderer beside it away, through its material's "_Alpha".
class FadeDownAlpha : public Component {
public:
    static void Describe(Fields<FadeDownAlpha>& fields);

    void FadeDown();
    void DisableRenderer();

    float duration = 2;

private:
    void Awake() override;

    Ref<Renderer> rend;
};

}  // namespace gorath
