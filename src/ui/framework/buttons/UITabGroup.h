#pragma once

#include <vector>

#include "base/Action.h"
#include "base/Event.h"
#include "base/Ref.h"

namespace gorath {

class Button;

/// Tabs of which at most one is selected; at first none is. The selected tab cannot be pressed.
class UITabGroup : public Tracked {
public:
    struct TabViewData {
        void SetSelected(bool selected, bool instant) const;

        Ref<Button> button;
        /// Optional: where the owner shows and hides the tab's page.
        Action<bool> onSelectedStateChanged;
    };

    explicit UITabGroup(const std::vector<Ref<Button>>& buttons);
    explicit UITabGroup(std::vector<TabViewData> tabViewsData);
    UITabGroup(const UITabGroup&) = delete;
    UITabGroup& operator=(const UITabGroup&) = delete;

    const TabViewData* SelectedTabViewData() const { return selected; }
    Ref<Button> SelectedButton() const { return selected ? selected->button : nullptr; }
    /// A button of no tab leaves none selected.
    void SetSelectedButton(const Button* button);
    /// An index outside the list selects the first tab. Returns the selected button.
    Ref<Button> SetButtonAtIndexActive(int index);

    const TabViewData* FindSelectedView(const Button* button) const;
    /// Tells every tab whether it is selected.
    void RefreshView() const;

    /// Only for presses by the player.
    Event<Button*> OnButtonPressed;

private:
    void SetListeners();
    void Press(const TabViewData& tab);

    const std::vector<TabViewData> tabs;
    const TabViewData* selected = nullptr;
};

}  // namespace gorath
