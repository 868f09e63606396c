#include "screens/tutorial/UITutorialHighlight.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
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
    }
    for (const HighlightIndicator::IndicatorData& entry : objectsToIndicate) {
        if (!entry.indicatedTransform || !_indicatorPrefab) continue;
        const Ref<HighlightIndicator> indicator = Instantiate(_indicatorPrefab.get(), &own);
        indicator->gameObject()->SetActive(true);
        indicator->Set(entry);
        indicator->transform()->SetPosition(entry.indicatedTransform->position());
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
    child.gameObject()->SetLayer(layer);
    if (child.parent().get() != parent) child.SetParent(parent, true);
    for (const Ref<Transform>& grandChild : child.children()) SetParent(*grandChild, &child, layer);
}

void UITutorialHighlight::Clean() {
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
