#include "battle/hud/village/UIDissolveText.h"

#include <algorithm>
#include <cmath>

#include "base/math/Rect.h"
#include "base/reflect/Fields.h"
#include "engine/canvas/LayoutRect.h"
#include "engine/canvas/Text.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "foundation/ExtensionMethods.h"

namespace gorath {

void UIDissolveText::DissolveSettings::Describe(Fields<DissolveSettings>& fields) {
    fields.Add("limit", &DissolveSettings::limit);
    fields.Add("effectDuration", &DissolveSettings::effectDuration);
    fields.Add("dissolveCurve", &DissolveSettings::dissolveCurve);
    fields.Add("colorGradient", &DissolveSettings::colorGradient);
    fields.Add("scrollSpeed", &DissolveSettings::scrollSpeed);
    fields.Add("colorLerpCurve", &DissolveSettings::colorLerpCurve);
}

void UIDissolveText::Describe(Fields<UIDissolveText>& fields) {
    fields.Base<Component>();
    fields.Add("settings", &UIDissolveText::settings);
}
GORATH_REGISTER(UIDissolveText);

void UIDissolveText::Awake() {
    rt = GetComponent<LayoutRect>();
    text = GetComponent<Text>();
    if (rt && text && text->material) return;
    ExtensionMethods::LogWarning("There is no laid-out text with a material to dissolve.", this);
    SetEnabled(false);
}

void UIDissolveText::OnDestroy() {
    if (text && orgMat) text->material = orgMat;
}

void UIDissolveText::DoDissolveEffect(int damage) {
    if (!enabled() || settings.empty()) return;
    // The copy is made at the first use rather than at start, since a pooled number is shown in the
    // frame that activates it, before it has started. The canvas orders its own drawing, so the
    // copy keeps the queue of the text's material.
    if (!renderMat) {
        orgMat = text->material;
        text->material = renderMat = orgMat->Clone();
        renderMat->name = "RuntimeMaterial";
    }
    const auto tier = std::ranges::find_if(
        settings, [&](const DissolveSettings& it) { return it.limit <= std::abs(damage); });
    // A dissolve still running is stopped: both would write the one material each frame, and the
    // end of the first would stop the second one's scroll halfway.
    StopAllTasks();
    idxCurrentSettings = tier == settings.end() ? 0 : std::size_t(tier - settings.begin());
    currentSettings = &settings[idxCurrentSettings];
    StartTask(Dissolve());
}

Task UIDissolveText::Dissolve() {
    const DissolveSettings& current = *currentSettings;
    // A tier without a noticeable scroll leaves the material's scroll alone.
    const bool scrolls = std::abs(current.scrollSpeed) >= 0.01f;
    if (scrolls) renderMat->SetVector("_ScrollSpeed", {0, -current.scrollSpeed, 0, 0});
    for (float t = 0; t <= 1; t += Time::deltaTime() / current.effectDuration) {
        renderMat->SetFloat("_DissolveAmount", current.dissolveCurve.Evaluate(t));
        text->color = current.colorGradient.Evaluate(t);
        co_await NextFrame();
    }
    if (scrolls) renderMat->SetVector("_ScrollSpeed", {});
}

void UIDissolveText::Modify(VertexList& vertices) {
    const Rect area = rt->rect();
    if (area.width == 0 || area.height == 0) return;
    for (auto& vertex : vertices) {
        vertex.uv1 = {(vertex.position.x - area.x) / area.width,
                      (vertex.position.y - area.y) / area.height};
    }
}

}  // namespace gorath
