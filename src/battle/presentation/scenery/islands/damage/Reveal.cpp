#include "battle/presentation/scenery/islands/damage/Reveal.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace gorath {

Task Reveal(Ref<Renderer> renderer, Curve threshold) {
    renderer->SetEnabled(true);
    for (float t = 1; t > 0; t -= Time::deltaTime()) {
        renderer->material()->SetFloat("_Threshold", threshold.Evaluate(t));
        co_await NextFrame();
    }
    renderer->material()->SetFloat("_Threshold", threshold.Evaluate(0));
}

}  // namespace gorath
