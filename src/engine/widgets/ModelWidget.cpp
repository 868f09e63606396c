/*
 * Passes a widget's depth, tint and clipping on to the renderers below it. Draw sets these when
 * the panel builds, and Hide clears the tint when the widget is disabled or its panel is absent or
 * disabled.
 */
#include "engine/widgets/ModelWidget.h"

#include "base/reflect/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/WidgetTools.h"

namespace gorath {
namespace {

void ForEachRenderer(const GameObject& object, auto&& visit) {
    if (Renderer* renderer = object.GetComponent<Renderer>()) visit(*renderer);
    for (const GameObject* child : object.children()) {
        // Nested panels and model widgets look after their own renderers. The starting object is
        // not tested, since it is a model widget itself.
        const bool managesItself =
            child->GetComponent<Panel>() || child->GetComponent<ModelWidget>();
        if (child->activeSelf() && !managesItself) ForEachRenderer(*child, visit);
    }
}

}  // namespace

GORATH_REGISTER(ModelWidget);

void ModelWidget::Draw(Batcher& batcher, const Placement& placement) {
    Widget::Draw(batcher, placement);
    const int layer = EffectiveLayer(*panel()->gameObject());
    // The renderers share one reserved queue, which places them between the widgets drawn before
    // and after.
    const int queue = batcher.ReserveQueue();
    ForEachRenderer(*gameObject(), [&](Renderer& renderer) {
        renderer.gameObject()->SetLayer(layer);
        renderer.forcedOrder = DrawOrder{.queue = queue};
        // Also undoes the clear tint left by Hide.
        renderer.tint = color * placement.tint;
        renderer.clip = placement.clip;
    });
}

void ModelWidget::OnDisable() {
    Hide();
}

void ModelWidget::LateUpdate() {
    Widget::LateUpdate();
    if (const Panel* above = panel(); !above || !above->enabled()) Hide();
}

void ModelWidget::Hide() {
    ForEachRenderer(*gameObject(), [](Renderer& renderer) { renderer.tint = Color::clear; });
}

}  // namespace gorath
