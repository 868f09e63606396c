#pragma once

#include <memory>
#include <vector>

#include "base/math/Vector3.h"
#include "engine/scene/TemplatePin.h"
#include "foundation/singletons/Monoton.h"

namespace gorath {

class Orb;
class Sprite;
class UIOrbIconController;
class UIOrbSlotController;
class UISpecialOrbController;
struct TextParams;

/// The local player's hand: a row of slots, units first and then spells.
class UIOrbPanelController : public Monoton<UIOrbPanelController> {
public:
    static void Describe(Fields<UIOrbPanelController>& fields);

    /// Every slot past the units' becomes a spell slot.
    void Init(int numUnitOrbs, int numSpellOrbs);
    Task LoadOrbIcons();
    void ApplyTextParams(const TextParams& tp);

    /// `index` is the place in the hand of the orb's type.
    void SpawnOrb(std::shared_ptr<Orb> orb, int index, double readyTime);
    void AnimateIn();
    void AnimateOut();
    Vector3 GetUIOrbPosition(int orbSlotIndex) const;
    /// Null when there is none.
    std::shared_ptr<Sprite> GetOrbIcon(const Orb& orb) const;

    std::vector<Ref<UIOrbSlotController>> uiOrbs;
    // Templates, which the panel copies its icons from.
    TemplatePin<UIOrbIconController> unitOrbIconController;
    TemplatePin<UIOrbIconController> spellOrbIconController;
    TemplatePin<UIOrbIconController> ancientOrbIconController;
    bool isInited = false;

private:
    void Awake() override;
    void LateUpdate() override;

    std::vector<Ref<UISpecialOrbController>> specialOrbs;
};

}  // namespace gorath
