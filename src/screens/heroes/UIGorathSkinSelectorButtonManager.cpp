/*
 * Builds and runs the row of skin buttons for one hero slot. ActivateSkinSelection makes the
 * buttons, and isActivated blocks another build until DeactivateSkinSelection clears it. The
 * toggle then fades the existing buttons in or out without rebuilding them. A click comes back to
 * ButtonClicked, which asks the screen controller first and moves the frame only if it agrees, so
 * Init must have supplied that controller.
 */
#include "screens/heroes/UIGorathSkinSelectorButtonManager.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/widgets/Envelope.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/heroes/GorathData.h"
#include "screens/heroes/GorathSelectorSlotController.h"
#include "screens/heroes/UIGorathSelectorController.h"
#include "screens/heroes/UIGorathSkinSelectorButtonController.h"

namespace gorath {

void UIGorathSkinSelectorButtonManager::Describe(
    Fields<UIGorathSkinSelectorButtonManager>& fields) {
    using M = UIGorathSkinSelectorButtonManager;
    fields.Base<Component>();
    fields.Add("skinSelectorButtonPrefab", &M::skinSelectorButtonPrefab);
    fields.Add("grid", &M::grid);
    fields.Add("backgroundSprite", &M::backgroundSprite);
    fields.Add("backgroundEnvelop", &M::backgroundEnvelop);
}
GORATH_REGISTER(UIGorathSkinSelectorButtonManager);

void UIGorathSkinSelectorButtonManager::Awake() {
    ShowBackground(false);
}

void UIGorathSkinSelectorButtonManager::ShowBackground(bool shown) const {
    if (backgroundSprite) backgroundSprite->gameObject()->SetActive(shown);
}

void UIGorathSkinSelectorButtonManager::ActivateSkinSelection(
    const Ref<GorathSelectorSlotController>& slot) {
    // While the row is active a call for another slot is ignored too, so changing heroes takes a
    // DeactivateSkinSelection first.
    if (isActivated || !slot) return;
    CreateButtons(slot);
    isActivated = true;
}

void UIGorathSkinSelectorButtonManager::DeactivateSkinSelection() {
    if (!isActivated) return;
    FadeOutAndDestroyButtons();
    ShowBackground(false);
    isActivated = false;
}

std::vector<std::shared_ptr<GorathSkinData>> UIGorathSkinSelectorButtonManager::SortSkinsByIndex(
    std::vector<std::shared_ptr<GorathSkinData>> inputArray) {
    // Works on the copy passed in, so the hero's own list keeps its order. Skins A, B, C with
    // indices 2, 1, 1 come out as B, C, A. Entries must not be null, as the index is read from
    // each.
    std::ranges::stable_sort(inputArray, {},
                             [](const auto& skin) { return skin->selectorSortIndex; });
    return inputArray;
}

void UIGorathSkinSelectorButtonManager::CreateButtons(
    const Ref<GorathSelectorSlotController>& slot) {
    const GorathData& hero = *slot->gorathData;
    const std::shared_ptr<GorathSkinData> shown = slot->shownSkin();
    const auto skins = SortSkinsByIndex(hero.skins);
    // Buttons left from the hero before go first, so that none piles up in the row.
    if (!skinButtons.empty()) FadeOutAndDestroyButtons();
    for (int i = 0; i < std::ssize(skins); ++i) {
        const Ref<UIGorathSkinSelectorButtonController> button = Instantiate(
            skinSelectorButtonPrefab, grid ? grid->transform().get() : transform().get());
        button->gameObject()->SetActive(true);
        button->transform()->SetLocalScale(Vector3::one);
        button->OnButtonClicked = [this](int index, const GorathData& gorath,
                                         const std::shared_ptr<GorathSkinData>& skin) {
            ButtonClicked(index, gorath, skin);
        };
        // The index is the place in the sorted list and also in skinButtons, which is empty when
        // the loop starts; ButtonClicked relies on the two being equal. If the slot shows no skin,
        // no button starts with a frame.
        button->Init(i, hero, skins[i], shown && shown->skinID == skins[i]->skinID);
        skinButtons.push_back(button);
    }
    // The grid places the buttons before the envelope runs, so the envelope works from their new
    // positions.
    if (grid) grid->Reposition();
    if (backgroundEnvelop) backgroundEnvelop->Execute();
    // New buttons are invisible, so the flag must say so; a leftover true would make the next
    // toggle fade them out instead of in.
    isShown = false;
}

void UIGorathSkinSelectorButtonManager::FadeOutAndDestroyButtons() {
    for (const auto& button : skinButtons) {
        if (!button) continue;
        // The button lives on until its fade ends, and a click in that time would report an index
        // from the old row.
        button->OnButtonClicked = {};
        button->FadeOut(0, true);
    }
    skinButtons.clear();
}

void UIGorathSkinSelectorButtonManager::ToggleSkinButtons() {
    // The sound is chosen from the state before the flip: opening plays uiButtonSub, closing
    // uiButtonSubback. It is heard even when the row is not activated and the call below changes
    // nothing.
    const MainMenuAudio& sounds = GorathAudioManager::GetMainMenuAudio();
    (isShown ? sounds.uiButtonSubback : sounds.uiButtonSub).Play();
    ToggleSkinButtons(!isShown);
}

void UIGorathSkinSelectorButtonManager::ToggleSkinButtons(bool toggleBool) {
    if (!isActivated) return;
    isShown = toggleBool;
    for (const auto& button : skinButtons) {
        if (!button) continue;
        if (toggleBool) {
            button->FadeIn(0);
        } else {
            button->FadeOut(0, false);
        }
    }
    ShowBackground(toggleBool);
}

void UIGorathSkinSelectorButtonManager::ButtonClicked(
    int buttonIndex, const GorathData& gorathData,
    const std::shared_ptr<GorathSkinData>& gorathSkinData) {
    if (!uiGorathSelectorController ||
        !uiGorathSelectorController->SkinButtonClicked(gorathData, gorathSkinData)) {
        return;
    }
    // Each button is told its state, which also clears the frame of the skin shown before. With
    // index 2 of four, buttons 0, 1 and 3 get false.
    for (int i = 0; i < std::ssize(skinButtons); ++i) {
        if (skinButtons[i]) skinButtons[i]->ToggleSelection(i == buttonIndex, true);
    }
}

// The buttons do not watch ownership themselves, so this has to be called after it or the chosen
// skin changes. Frames are left alone.
void UIGorathSkinSelectorButtonManager::UpdateLockedIcons() {
    for (const auto& button : skinButtons) {
        if (button) button->UpdateAvailabilityState();
    }
}

}  // namespace gorath
