#include "battle/hud/mana/UISpendManaTrailEffectController.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "base/reflect/Fields.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Material.h"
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
    rawImages = GetComponentsInChildren<RawImage>();
    for (std::size_t i = 0; i < rawImages.size(); ++i) {
        const Ref<RawImage>& trail = rawImages[i];
        // Each scrolls by itself.
        trail->material = trail->material->Clone();
        trail->material->name = "RuntimeMat_" + std::to_string(i);
        trail->SetEnabled(false);
    }
}

void UISpendManaTrailEffectController::Activate() {
    std::vector<Ref<RawImage>> idle = rawImages;
    std::vector<Ref<RawImage>> picked;
    for (int i = 0; i < trailsAtOnce && !idle.empty(); ++i) {
        const int pick = Random::Range(0, int(idle.size()));
        picked.push_back(idle[pick]);
        idle.erase(idle.begin() + pick);
    }
    for (const auto& trail : rawImages)
        trail->SetEnabled(std::ranges::find(picked, trail) != picked.end());
    StartTask(CoActivate(std::move(picked)));
}

Task UISpendManaTrailEffectController::CoActivate(std::vector<Ref<RawImage>> picked) {
    for (std::size_t i = 0; i < picked.size(); ++i) {
        if (i > 0) co_await Seconds(Random::Range(0.03f, 0.08f));
        StartTask(Scroll(picked[i]));
    }
}

Task UISpendManaTrailEffectController::Scroll(Ref<RawImage> trail) {
    for (float t = 0; t < 1; t += Time::deltaTime() / animationDuration) {
        trail->material->SetMainTextureOffset({0, scrollCurve.Evaluate(t)});
        co_await NextFrame();
    }
    trail->SetEnabled(false);
}

}  // namespace gorath
