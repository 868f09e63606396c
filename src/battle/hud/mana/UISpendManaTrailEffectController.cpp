/*
 * Plays a short burst of trails by scrolling their textures. Awake gathers the trails and numbers
 * them, Activate draws up to three different ones at random and switches the rest off, and
 * CoActivate starts a Scroll for each pick, which hides its trail again when it ends. The lists
 * built in Awake run in parallel, so one index means the same trail in all of them.
 */
#include "battle/hud/mana/UISpendManaTrailEffectController.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "base/reflect/Fields.h"
#include "battle/hud/widgets/MeshUIComponent.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace gorath {
namespace {

constexpr int trailsAtOnce = 3;

}  // namespace

void UISpendManaTrailEffectController::Describe(Fields<UISpendManaTrailEffectController>& fields) {
    fields.Base<Component>();
    fields.Add("scrollCurve", &UISpendManaTrailEffectController::scrollCurve);
    fields.Add("animationDuration", &UISpendManaTrailEffectController::animationDuration);
}
GORATH_REGISTER(UISpendManaTrailEffectController);

void UISpendManaTrailEffectController::Awake() {
    meshes = GetComponentsInChildren<MeshUIComponent>();
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const Ref<RawImage> trail = meshes[i]->GetComponent<RawImage>();
        // Each scrolls by itself.
        trail->material = trail->material->Clone();
        trail->material->name = "RuntimeMat_" + std::to_string(i);
        rawImages.push_back(trail);
        indices.push_back(int(i));
    }
}

void UISpendManaTrailEffectController::Start() {
    for (const auto& mesh : meshes) {
        if (const std::shared_ptr<Mesh> source = mesh->GetSourceMesh()) mesh->SetSourceMesh(source);
    }
    for (const auto& trail : rawImages) trail->SetEnabled(false);
}

void UISpendManaTrailEffectController::Activate() {
    // Picks are erased from a copy, so no trail is drawn twice in one burst and `indices` stays
    // whole for the next; with two trails the loop ends after two picks.
    tempIndices = indices;
    std::vector<Ref<RawImage>> picked;
    for (int i = 0; i < trailsAtOnce && !tempIndices.empty(); ++i) {
        const int pick = Random::Range(0, int(tempIndices.size()));
        picked.push_back(rawImages[tempIndices[pick]]);
        tempIndices.erase(tempIndices.begin() + pick);
    }
    for (const auto& trail : rawImages)
        trail->SetEnabled(std::ranges::find(picked, trail) != picked.end());
    StartTask(CoActivate(std::move(picked)));
}

Task UISpendManaTrailEffectController::CoActivate(std::vector<Ref<RawImage>> picked) {
    for (std::size_t i = 0; i < picked.size(); ++i) {
        // The first trail starts at once and the third 0.06 to 0.16 seconds later.
        if (i > 0) co_await Seconds(Random::Range(0.03f, 0.08f));
        StartTask(Scroll(picked[i]));
    }
}

Task UISpendManaTrailEffectController::Scroll(Ref<RawImage> trail) {
    // Here `t` is the share of the animation done, not seconds: at a duration of 0.75, a frame of
    // 0.015 seconds adds 0.02.
    for (float t = 0; t < 1; t += Time::deltaTime() / animationDuration) {
        trail->material->SetMainTextureOffset({0, scrollCurve.Evaluate(t)});
        co_await NextFrame();
    }
    trail->SetEnabled(false);
}

}  // namespace gorath
