#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Envelope;
class GorathSelectorSlotController;
class Grid;
class SpriteWidget;
class UIGorathSelectorController;
class UIGorathSkinSelectorButtonController;
struct GorathData;
struct GorathSkinData;

/// The row of skin buttons of the centred hero. The buttons are made, hidden, whenever a hero is
/// centred and go when the row moves on; the skins toggle shows and hides them.
class UIGorathSkinSelectorButtonManager : public Component {
public:
    static void Describe(Fields<UIGorathSkinSelectorButtonManager>& fields);

    void Init(const Ref<UIGorathSelectorController>& screen) {
        uiGorathSelectorController = screen;
    }
    /// Makes the slot's buttons unless there are buttons already.
    void ActivateSkinSelection(const Ref<GorathSelectorSlotController>& slot);
    void DeactivateSkinSelection();
    void CreateButtons(const Ref<GorathSelectorSlotController>& slot);
    void FadeOutAndDestroyButtons();
    /// By `selectorSortIndex`; equal indices keep their order.
    static std::vector<std::shared_ptr<GorathSkinData>> SortSkinsByIndex(
        std::vector<std::shared_ptr<GorathSkinData>> inputArray);
    /// The skins toggle.
    void ToggleSkinButtons();
    void ToggleSkinButtons(bool toggleBool);
    void ButtonClicked(int buttonIndex, const GorathData& gorathData,
                       const std::shared_ptr<GorathSkinData>& gorathSkinData);
    void UpdateLockedIcons();

    Ref<UIGorathSkinSelectorButtonController> skinSelectorButtonPrefab;
    Ref<Grid> grid;
    Ref<SpriteWidget> backgroundSprite;
    Ref<Envelope> backgroundEnvelop;
    std::vector<Ref<UIGorathSkinSelectorButtonController>> skinButtons;
    Ref<UIGorathSelectorController> uiGorathSelectorController;
    bool isActivated = false;
    bool isShown = false;

private:
    void Awake() override;
    void ShowBackground(bool shown) const;
};

}  // namespace gorath
