#pragma once

#include <vector>

#include "ui/framework/root/GlobalUIModule.h"
#include "ui/framework/widgets/HighlightIndicator.h"

namespace gorath {

class Panel;

/// Lifts chosen objects of the menus out of their screens onto itself, above its shade, and points
/// at others with arrows. Everything lifted goes back exactly where it was when it is hidden, or
/// shown again for other objects. The back key leaves it up.
class UITutorialHighlight : public GlobalUIModule {
public:
    struct ObjectToShow {
        Ref<Transform> objectToShow;
        Ref<Transform> objectOriginalParent;
        int objectSiblingIndex = 0;
    };

    static void Describe(Fields<UITutorialHighlight>& fields);

    using UIModule::Show;
    /// Empty entries are skipped, and so are arrows at nothing.
    void Show(const std::vector<Ref<Transform>>& objectsToShow,
              const std::vector<HighlightIndicator::IndicatorData>& objectsToIndicate);
    void Hide() override;
    void OnBackPressed(bool removeFromStack) override;

    const std::vector<ObjectToShow>& lifted() const { return _objectsToShow; }
    const std::vector<Ref<HighlightIndicator>>& indicators() const { return _indicators; }

private:
    /// Moves `child` under `parent`, where it keeps its place on the screen, and gives it and all
    /// below it `layer`.
    static void SetParent(Transform& child, Transform* parent, int layer);
    /// Brings the panels within a lifted object in front of this module's own, in their order.
    void RaisePanels(Transform& lifted);
    void Clean();

    struct RaisedPanel {
        Ref<Panel> panel;
        int depth = 0;
    };

    Ref<HighlightIndicator> _indicatorPrefab;
    std::vector<ObjectToShow> _objectsToShow;
    std::vector<Ref<HighlightIndicator>> _indicators;
    /// With the depths they had before they were lifted.
    std::vector<RaisedPanel> _raisedPanels;
};

}  // namespace gorath
