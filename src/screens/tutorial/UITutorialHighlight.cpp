#include "screens/tutorial/UITutorialHighlight.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Panel.h"
#include "tutorial/UITutorialPointerController.h"

namespace gorath {

void UITutorialHighlight::Describe(Fields<UITutorialHighlight>& fields) {
    fields.Base<GlobalUIModule>();
    fields.Add("_indicatorPrefab", &UITutorialHighlight::_indicatorPrefab);
}
GORATH_REGISTER(UITutorialHighlight);

void UITutorialHighlight::Show(
    const std::vector<Ref<Transform>>& objectsToShow,
    const std::vector<HighlightIndicator::IndicatorData>& objectsToIndicate) {
    Clean();
    UIModule::Show(Action<>{});
    Transform& own = *transform();
    const int layer = gameObject()->layer();
    for (const Ref<Transform>& object : objectsToShow) {
        if (!object) continue;
        _objectsToShow.push_back({.objectToShow = object,
                                  .objectOriginalParent = object->parent(),
                                  .objectSiblingIndex = object->siblingIndex()});
        SetParent(*object, &own, layer);
        RaisePanels(*object);
    }
    for (const HighlightIndicator::IndicatorData& entry : objectsToIndicate) {
        if (!entry.indicatedTransform || !_indicatorPrefab) continue;
        const Ref<HighlightIndicator> indicator = Instantiate(_indicatorPrefab.get(), &own);
        indicator->gameObject()->SetActive(true);
        indicator->Set(entry);
        // Placed at once, or it would stand at the module's centre until its first update.
        indicator->transform()->SetPosition(entry.indicatedTransform->position());
        // An arrow's bob is a pointer, whose picture stays hidden until someone starts it; nothing
        // in a template can, so the arrows are started here.
        for (UITutorialPointerController* pointer :
             indicator->GetComponentsInChildren<UITutorialPointerController>()) {
            pointer->StartAnimating();
        }
        _indicators.push_back(indicator);
    }
}

void UITutorialHighlight::Hide() {
    GlobalUIModule::Hide();
    Clean();
}

void UITutorialHighlight::OnBackPressed(bool /*removeFromStack*/) {
    UIModule::OnBackPressed(false);
}

void UITutorialHighlight::SetParent(Transform& child, Transform* parent, int layer) {
    // A widget finds its panel through the tree each time it is drawn, so moving it is all it
    // takes for it to leave its old panel and join the one above its new place.
    child.gameObject()->SetLayer(layer);
    if (child.parent().get() != parent) child.SetParent(parent, true);
    for (const Ref<Transform>& grandChild : child.children()) SetParent(*grandChild, &child, layer);
}

void UITutorialHighlight::RaisePanels(Transform& lifted) {
    const Ref<Panel> own = GetComponent<Panel>();
    const std::vector<Ref<Panel>> inner = lifted.GetComponentsInChildren<Panel>(true);
    if (!own || inner.empty()) return;
    // Panels draw by depth, not by where they stand in the tree: one within a lifted object would
    // otherwise stay behind the shade, with all it shows.
    int lowest = inner.front()->depth;
    for (const Ref<Panel>& panel : inner) lowest = std::min(lowest, panel->depth);
    for (const Ref<Panel>& panel : inner) {
        _raisedPanels.push_back({.panel = panel, .depth = panel->depth});
        panel->depth = own->depth + 1 + panel->depth - lowest;
    }
}

void UITutorialHighlight::Clean() {
    for (const RaisedPanel& raised : _raisedPanels) {
        if (raised.panel) raised.panel->depth = raised.depth;
    }
    _raisedPanels.clear();
    for (const ObjectToShow& record : _objectsToShow) {
        if (!record.objectToShow || !record.objectOriginalParent) continue;
        SetParent(*record.objectToShow, record.objectOriginalParent.get(),
                  record.objectOriginalParent->gameObject()->layer());
        record.objectToShow->SetSiblingIndex(record.objectSiblingIndex);
    }
    _objectsToShow.clear();
    for (const Ref<HighlightIndicator>& indicator : _indicators) {
        if (indicator) Destroy(indicator->gameObject());
    }
    _indicators.clear();
}

}  // namespace gorath
