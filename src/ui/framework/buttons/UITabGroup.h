#pragma once

#include <vector>

#include "base/Action.h"
#include "base/Event.h"
#include "base/Ref.h"

namespace gorath {

class Button;
class TouchArea;

/// Tabs of which at most one is selected; at first none is. The selected tab cannot be pressed.
class UITabGroup : public Tracked {
public:
    class TabViewData {
    public:
        /// `onSelectedStateChanged` is optional: where the owner shows and hides the tab's page.
        TabViewData(Ref<Button> button, Action<bool> onSelectedStateChanged = {});

        const Ref<Button>& button() const { return _button; }
        /// Disables the button of a selected tab, so that it cannot be pressed again.
        void SetSelected(bool selected, bool instant) const;

    private:
        Ref<Button> _button;
        Action<bool> _onSelectedStateChanged;
        Ref<TouchArea> _collider;
    };

    explicit UITabGroup(const std::vector<Ref<Button>>& buttons);
    explicit UITabGroup(std::vector<TabViewData> tabViewsData);
    UITabGroup(const UITabGroup&) = delete;
    UITabGroup& operator=(const UITabGroup&) = delete;

    /// Lets a press on each tab select it. Each call adds the handlers once more.
    void SetListeners();

    const TabViewData* SelectedTabViewData() const { return _selectedTabViewData; }
    Ref<Button> SelectedButton() const;
    /// A button of no tab leaves none selected.
    void SelectedButton(const Button* button);
    /// An index outside the list selects the first tab. Returns the selected button.
    Ref<Button> SetButtonAtIndexActive(int index);

    const TabViewData* FindSelectedView(const Button* button) const;
    /// Tells every tab whether it is selected, at once whatever `instant` says.
    void RefreshView(bool instant = true) const;

    /// Only for presses by the player.
    Event<Button*> OnButtonPressed;

private:
    void Press(const TabViewData& tab);

    const TabViewData* _selectedTabViewData = nullptr;
    const std::vector<TabViewData> _tabViewsData;
};

}  // namespace gorath
