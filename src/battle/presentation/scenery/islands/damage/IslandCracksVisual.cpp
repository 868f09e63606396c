#include "battle/presentation/scenery/islands/damage/IslandCracksVisual.h"

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/presentation/scenery/islands/damage/Reveal.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"

namespace gorath {

GORATH_REGISTER(IslandCracksVisual);

void IslandCracksVisual::Describe(Fields<IslandCracksVisual>& fields) {
    fields.Base<GenericEnvironmentVisual>();
    fields.Add("crackPropagationCurve", &IslandCracksVisual::crackPropagationCurve);
}

void IslandCracksVisual::Awake() {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>()) {
        if (!renderer.As<ParticleSystem>()) rends.push_back(renderer);
    }
    CacheMaterials();
    Deactivate();
}

void IslandCracksVisual::CacheMaterials() {
    // Each takes a copy of its own, so the threshold it is revealed by shows on it alone.
    for (Renderer* renderer : rends) renderer->material();
}

void IslandCracksVisual::Init(const std::vector<int>& indices) {
    for (const int index : indices) {
        rends.at(index)->SetEnabled(false);
        rends[index] = nullptr;
    }
    std::erase_if(rends, [](const Ref<Renderer>& crack) { return !crack; });
}

void IslandCracksVisual::Activate() {
    if (!TriggerOnce()) return;
    InGameCameraController::instance()->Shake(0.1f, 0.4f, 0);
    for (const Ref<Renderer>& crack : rends) StartTask(CoShow(crack));
}

Task IslandCracksVisual::CoShow(Ref<Renderer> crack) {
    co_await Seconds(Random::Range(0.1f, 0.3f));
    if (const auto dust = crack->GetComponent<ParticleSystem>()) dust->Play();
    co_await Reveal(crack, crackPropagationCurve);
}

void IslandCracksVisual::Deactivate() {
    for (Renderer* crack : rends) crack->SetEnabled(false);
}

}  // namespace gorath
