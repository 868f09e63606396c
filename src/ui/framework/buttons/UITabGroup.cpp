/*
 * Keeps a pointer to the selected tab and passes changes of selection on to the tabs. A press goes
 * through Press, which updates the old and the new tab and then raises OnButtonPressed. A
 * selection made by code goes through RefreshView instead, which updates the whole list and raises
 * no event. Both paths end in TabViewData::SetSelected.
 */
#include "ui/framework/buttons/UITabGroup.h"

#include <utility>

#include "engine/widgets/Button.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/SafeInvoke.h"

namespace gorath {

namespace {

std::vector<UITabGroup::TabViewData> TabsOf(const std::vector<Ref<Button>>& buttons) {
    std::vector<UITabGroup::TabViewData> tabs;
    for (const Ref<Button>& button : buttons) tabs.emplace_back(button);
    return tabs;
}

}  // namespace

// The touch area is looked up through the member, as the parameter has been moved from by then.
// This relies on _button being declared before _collider.
UITabGroup::TabViewData::TabViewData(Ref<Button> button, Action<bool> onSelectedStateChanged)
    : _button(std::move(button)),
      _onSelectedStateChanged(std::move(onSelectedStateChanged)),
      _collider(_button ? TouchArea::Of(*_button->gameObject()) : nullptr) {}

void UITabGroup::TabViewData::SetSelected(bool selected, bool instant) const {
    if (_button) _button->SetState(selected ? ButtonState::Disabled : ButtonState::Normal, instant);
    if (_collider) _collider->SetEnabled(!selected);
    SafeInvoke(_onSelectedStateChanged, selected);
}

UITabGroup::UITabGroup(const std::vector<Ref<Button>>& buttons) : UITabGroup(TabsOf(buttons)) {}

UITabGroup::UITabGroup(std::vector<TabViewData> tabViewsData)
    : _tabViewsData(std::move(tabViewsData)) {
    SetListeners();
}

void UITabGroup::SetListeners() {
    for (const TabViewData& tab : _tabViewsData) {
        // Capturing the element by reference works because the list is const and the group cannot
        // be copied, so its tabs never move.
        if (tab.button()) tab.button()->onClick.Connect(this, [this, &tab] { Press(tab); });
    }
}

void UITabGroup::Press(const TabViewData& tab) {
    // The old tab is released first, so if it is also the one pressed it still ends up selected.
    if (_selectedTabViewData) _selectedTabViewData->SetSelected(false, false);
    tab.SetSelected(true, false);
    // Stored before the event, so that its handlers already read the new tab from SelectedButton.
    _selectedTabViewData = &tab;
    OnButtonPressed(tab.button());
}

Ref<Button> UITabGroup::SelectedButton() const {
    return _selectedTabViewData ? _selectedTabViewData->button() : nullptr;
}

void UITabGroup::SelectedButton(const Button* button) {
    _selectedTabViewData = FindSelectedView(button);
    RefreshView();
}

Ref<Button> UITabGroup::SetButtonAtIndexActive(int index) {
    if (_tabViewsData.empty()) return nullptr;
    const bool inside = index >= 0 && index < std::ssize(_tabViewsData);
    // With three tabs, 2 picks the last, while -1 and 3 both fall back to 0. That fallback needs
    // the check for an empty list above.
    const TabViewData* wanted = &_tabViewsData[inside ? index : 0];
    // Choosing the tab that is already selected skips the refresh, so no callback runs again.
    if (std::exchange(_selectedTabViewData, wanted) != wanted) RefreshView();
    return SelectedButton();
}

const UITabGroup::TabViewData* UITabGroup::FindSelectedView(const Button* button) const {
    for (const TabViewData& tab : _tabViewsData) {
        if (tab.button().get() == button) return &tab;
    }
    return nullptr;
}

void UITabGroup::RefreshView(bool /*instant*/) const {
    for (const TabViewData& tab : _tabViewsData)
        tab.SetSelected(&tab == _selectedTabViewData, true);
}

}  // namespace gorath
