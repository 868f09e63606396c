#include "ui/framework/buttons/UITabGroup.h"

#include <utility>

#include "engine/widgets/Button.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/SafeInvoke.h"

namespace gorath {

namespace {

std::vector<UITabGroup::TabViewData> TabsOf(const std::vector<Ref<Button>>& buttons) {
    std::vector<UITabGroup::TabViewData> tabs;
    for (const Ref<Button>& button : buttons) tabs.push_back({.button = button});
    return tabs;
}

}  // namespace

void UITabGroup::TabViewData::SetSelected(bool selected, bool instant) const {
    if (button) {
        button->SetState(selected ? ButtonState::Disabled : ButtonState::Normal, instant);
        TouchArea::Of(*button->gameObject())->SetEnabled(!selected);
    }
    SafeInvoke(onSelectedStateChanged, selected);
}

UITabGroup::UITabGroup(const std::vector<Ref<Button>>& buttons) : UITabGroup(TabsOf(buttons)) {}

UITabGroup::UITabGroup(std::vector<TabViewData> tabViewsData) : tabs(std::move(tabViewsData)) {
    SetListeners();
}

void UITabGroup::SetListeners() {
    for (const TabViewData& tab : tabs) {
        if (tab.button) tab.button->onClick.Connect(this, [this, &tab] { Press(tab); });
    }
}

void UITabGroup::Press(const TabViewData& tab) {
    if (selected) selected->SetSelected(false, false);
    tab.SetSelected(true, false);
    selected = &tab;
    OnButtonPressed(tab.button);
}

void UITabGroup::SetSelectedButton(const Button* button) {
    selected = FindSelectedView(button);
    RefreshView();
}

Ref<Button> UITabGroup::SetButtonAtIndexActive(int index) {
    if (tabs.empty()) return nullptr;
    const TabViewData* wanted = &tabs[index >= 0 && index < std::ssize(tabs) ? index : 0];
    if (std::exchange(selected, wanted) != wanted) RefreshView();
    return SelectedButton();
}

const UITabGroup::TabViewData* UITabGroup::FindSelectedView(const Button* button) const {
    for (const TabViewData& tab : tabs) {
        if (tab.button.get() == button) return &tab;
    }
    return nullptr;
}

void UITabGroup::RefreshView() const {
    for (const TabViewData& tab : tabs) tab.SetSelected(&tab == selected, true);
}

}  // namespace gorath
