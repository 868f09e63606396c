#pragma once

#include <vector>

#include "base/Event.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class GorathSelectorSlotController;
class UIGSPageDotController;
struct GorathData;

/// One dot per hero of the carousel, in the row's order; a click asks for that hero.
class UIGSPageDotManager : public Component {
public:
    static void Describe(Fields<UIGSPageDotManager>& fields);

    void Init(const std::vector<Ref<GorathSelectorSlotController>>& gorathSelectorSlotControllers);
    void CleanUp();
    /// Slides the dots back from `hideOffset`.
    void Show();
    /// Slides the dots out of the picture, by `hideOffset`.
    void Hide();
    void ClickPageDot(const GorathData& gorathData);
    void UpdateAvailabilityColor();

    Event<const GorathData&> OnClickPageDot;
    Ref<UIGSPageDotController> pageDotPrefab;
    std::vector<Ref<UIGSPageDotController>> pageDotControllers;
    /// 200 down by default; the selection's template stands the dots along the top edge, where
    /// going down would bring them into the picture, so there they leave upwards instead.
    Vector3 hideOffset{0, -200, 0};

private:
    void Start() override;

    Vector3 orgPosition;
};

}  // namespace gorath
