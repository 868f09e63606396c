#pragma once

#include <memory>
#include <vector>

#include "base/Action.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class GorathSelectorSlotController;
class Label;
struct GorathData;
struct GorathSkinData;

/// Describes the centred hero: its name (or its skin's), its hero power and its unique units.
/// Slides in when the carousel settles and out while the player drags.
class UIGSInfoPanelController : public Component {
public:
    static void Describe(Fields<UIGSInfoPanelController>& fields);

    /// Describes the slot; slides in unless already shown.
    void Show(const Ref<GorathSelectorSlotController>& gorathSlotController);
    void Hide();
    /// The shown skin's name, or the hero's for the first skin.
    void SetSkinName();
    void SetMasteryForSkinSelection(const std::shared_ptr<GorathSkinData>& skinData,
                                    const GorathData& gorathData);

    bool isShown = false;
    Vector3 offset{0, -400, 0};
    Ref<Label> labelGorathName;
    Ref<Label> labelPowerTitle;
    Ref<Label> labelPowerDescription;
    /// Each unique unit's name, in the template's pairs; pairs beyond the hero's are hidden.
    std::vector<Ref<Label>> labelSpecialUnits;
    /// Shown only above a hero's unique units.
    Ref<GameObject> specialUnitsTitle;

private:
    void Awake() override;
    void FillUniqueUnits(const GorathData& hero);

    Vector3 orgPosition;
    Ref<GorathSelectorSlotController> _gorathSlotController;
    Action<> OnCelebrate;
};

}  // namespace gorath
