/*
 * Makes and owns the row of page dots, passes their clicks on as its own event and slides the
 * whole row in and out. Init builds one dot for each slot and CleanUp removes them again, while
 * Show and Hide only move this object and leave the dots alive.
 */
#include "screens/heroes/UIGSPageDotManager.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Grid.h"
#include "gamedata/heroes/GorathData.h"
#include "screens/heroes/GorathSelectorSlotController.h"
#include "screens/heroes/UIGSPageDotController.h"

namespace gorath {

void UIGSPageDotManager::Describe(Fields<UIGSPageDotManager>& fields) {
    fields.Base<Component>();
    fields.Add("pageDotPrefab", &UIGSPageDotManager::pageDotPrefab);
    fields.Add("hideOffset", &UIGSPageDotManager::hideOffset);
}
GORATH_REGISTER(UIGSPageDotManager);

// Show and Hide both aim at positions derived from this one, so repeated calls do not add up. It
// has to be recorded before either of them runs.
void UIGSPageDotManager::Start() {
    orgPosition = transform()->localPosition();
}

// Dots are appended to the list, so CleanUp has to run before a second Init, or the earlier dots
// would stay beside the new ones.
void UIGSPageDotManager::Init(const std::vector<Ref<GorathSelectorSlotController>>& slots) {
    for (const auto& slot : slots) {
        const Ref<UIGSPageDotController> dot = Instantiate(pageDotPrefab, transform().get());
        dot->gameObject()->SetActive(true);
        dot->transform()->SetLocalScale(Vector3::one);
        dot->OnClickPageDot.Connect(this, &UIGSPageDotManager::ClickPageDot);
        dot->Init(slot);
        pageDotControllers.push_back(dot);
    }
    if (const Ref<Grid> grid = GetComponent<Grid>()) grid->SetEnabled(true);
}

// Undoes Init: each surviving dot is disconnected before it is destroyed, and the emptied list
// lets Init start afresh. Calling it without dots does nothing.
void UIGSPageDotManager::CleanUp() {
    for (const auto& dot : pageDotControllers) {
        if (!dot) continue;
        dot->OnClickPageDot.Disconnect(this, &UIGSPageDotManager::ClickPageDot);
        Destroy(dot->gameObject().get());
    }
    pageDotControllers.clear();
}

void UIGSPageDotManager::Show() {
    // A slide still under way is stopped first, or two tweens would pull the same position towards
    // different ends.
    Tween::KillAll(transform().get());
    Tween::On(transform(), 0.6f).LocalPosition(orgPosition).Eased(Ease::SineOut);
}

void UIGSPageDotManager::Hide() {
    Tween::KillAll(transform().get());
    Tween::On(transform(), 0.6f).LocalPosition(orgPosition + hideOffset).Eased(Ease::SineIn);
}

void UIGSPageDotManager::ClickPageDot(const GorathData& gorathData) {
    OnClickPageDot(gorathData);
}

void UIGSPageDotManager::UpdateAvailabilityColor() {
    for (const auto& dot : pageDotControllers) {
        if (dot) dot->UpdateAvailabilityColor();
    }
}

}  // namespace gorath
