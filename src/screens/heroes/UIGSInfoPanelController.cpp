#include "screens/heroes/UIGSInfoPanelController.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/spells/SpellData.h"
#include "gamedata/units/UnitData.h"
#include "screens/heroes/GorathSelectorSlotController.h"

namespace gorath {

void UIGSInfoPanelController::Describe(Fields<UIGSInfoPanelController>& fields) {
    using I = UIGSInfoPanelController;
    fields.Base<Component>();
    fields.Add("offset", &I::offset);
    fields.Add("labelGorathName", &I::labelGorathName);
    fields.Add("labelPowerTitle", &I::labelPowerTitle);
    fields.Add("labelPowerDescription", &I::labelPowerDescription);
    fields.Add("labelSpecialUnits", &I::labelSpecialUnits);
    fields.Add("specialUnitsTitle", &I::specialUnitsTitle);
}
GORATH_REGISTER(UIGSInfoPanelController);

void UIGSInfoPanelController::Awake() {
    orgPosition = transform()->localPosition();
    transform()->SetLocalPosition(orgPosition + offset);
}

void UIGSInfoPanelController::Show(const Ref<GorathSelectorSlotController>& gorathSlotController) {
    _gorathSlotController = gorathSlotController;
    if (isShown || !gorathSlotController || !gorathSlotController->gorathData) return;
    OnCelebrate = gorathSlotController->OnCelebrate;
    const GorathData& hero = *gorathSlotController->gorathData;
    SetMasteryForSkinSelection(gorathSlotController->startingSkin, hero);
    SetSkinName();
    if (const SpellData* power = InterfaceStaticData::GetSpellData(hero.specialPower.orbID)) {
        if (labelPowerTitle) labelPowerTitle->text = power->localizedName();
        if (labelPowerDescription) labelPowerDescription->text = power->localizedDescription();
    }
    FillUniqueUnits(hero);
    Tween::KillAll(transform().get());
    Tween::On(transform(), 0.3f).LocalPosition(orgPosition).Eased(Ease::SineOut);
    isShown = true;
}

void UIGSInfoPanelController::FillUniqueUnits(const GorathData& hero) {
    std::size_t filled = 0;
    for (const IOrbData* orb : hero.GetOrbs(OrbType::Unit)) {
        if (filled == labelSpecialUnits.size()) break;
        const auto* unit = dynamic_cast<const UnitData*>(orb);
        if (!unit || !unit->unique) continue;
        const Ref<Label>& label = labelSpecialUnits[filled++];
        if (!label) continue;
        label->text = unit->localizedName();
        label->gameObject()->SetActive(true);
    }
    // A hero with fewer unique units than the one before must not keep that hero's names.
    for (std::size_t i = filled; i < labelSpecialUnits.size(); ++i) {
        if (labelSpecialUnits[i]) labelSpecialUnits[i]->gameObject()->SetActive(false);
    }
    if (specialUnitsTitle) specialUnitsTitle->SetActive(filled > 0);
}

void UIGSInfoPanelController::Hide() {
    if (!isShown) return;
    Tween::KillAll(transform().get());
    Tween::On(transform(), 0.3f).LocalPosition(orgPosition + offset).Eased(Ease::SineIn);
    isShown = false;
}

void UIGSInfoPanelController::SetSkinName() {
    if (!labelGorathName || !_gorathSlotController || !_gorathSlotController->gorathData) return;
    const std::shared_ptr<GorathSkinData> shown = _gorathSlotController->shownSkin();
    labelGorathName->text = shown && shown->skinID > 0
                                ? shown->localizedName()
                                : _gorathSlotController->gorathData->localizedName();
}

void UIGSInfoPanelController::SetMasteryForSkinSelection(
    const std::shared_ptr<GorathSkinData>& /*skinData*/, const GorathData& /*gorathData*/) {
    // The island mastery tab is filled here once it has a view of its own.
}

}  // namespace gorath
