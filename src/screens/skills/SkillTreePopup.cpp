#include "screens/skills/SkillTreePopup.h"

#include <algorithm>
#include <string>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/DragScroll.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/ExtensionMethods.h"
#include "foundation/lists/Container.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/heroes/GorathSelection.h"
#include "gamedata/skills/SkillPointGroupData.h"
#include "screens/skills/SkillTreeCell.h"
#include "service/LocalPlayerManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/assets/UIAbstractOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/popups/OtherPopUpManager.h"

namespace gorath {

namespace {

/// The notice that points at the first row waits this long for the row to come to rest.
constexpr float NOTICE_DELAY = 0.5f;
/// The tip of the first choice is recorded this long after the popup has closed.
constexpr float TIP_DELAY = 1.f;

LocalPlayerManager& Profile() {
    return GameManager::PlayerProfile();
}

}  // namespace

void SkillTreePopup::Describe(Fields<SkillTreePopup>& fields) {
    using P = SkillTreePopup;
    fields.Base<FrontScreenPopup>();
    fields.Add("listView", &P::_listView);
    fields.Add("scrollPanel", &P::_scrollPanel);
    fields.Add("skillTreeCell", &P::_skillTreeCell);
    fields.Add("selectedSkillFrame", &P::_selectedSkillFrame);
    fields.Add("selectedTitleLabel", &P::_selectedTitleLabel);
    fields.Add("selectedTextLabel", &P::_selectedTextLabel);
    fields.Add("selectedTitleLabelFirstSelection", &P::_selectedTitleLabelFirstSelection);
    fields.Add("selectedTextLabelFirstSelection", &P::_selectedTextLabelFirstSelection);
    fields.Add("selectedSprite", &P::_selectedSprite);
    fields.Add("popupTitle", &P::_popupTitle);
    fields.Add("tutorialBlocker", &P::_tutorialBlocker);
    fields.Add("tutorialBlockerTitleLabel", &P::_tutorialBlockerTitleLabel);
    fields.Add("tutorialBlockerTextLabel", &P::_tutorialBlockerTextLabel);
}
GORATH_REGISTER(SkillTreePopup);

ContainerPtr SkillTreePopup::SkillTreeListAdapter::GetContainer(ContainerPtr container,
                                                                int dataIndex, bool) {
    if (dataIndex < 0 || dataIndex >= GetCount()) return container;
    if (!container) {
        container = std::make_shared<Container>(skillTreePrefab);
        if (const Ref<Widget> widget = container->model->GetComponent<Widget>();
            widget && skillsScroll)
            widget->SetWidth(static_cast<int>(skillsScroll->rootPanel()->clipSize.x));
        const Ref<SkillTreeCell> cell = container->model->GetComponent<SkillTreeCell>();
        cell->InitCell(onSkillClicked, onFirstSkillSelected);
        container->tag = cell;
    }
    container->tag.As<SkillTreeCell>()->SetUpCell(GetItem(dataIndex));
    return container;
}

void SkillTreePopup::Init() {
    FrontScreenPopup::Init();
    LocalPlayerManager& profile = Profile();
    profile.OnGorathSelectionChanged.Connect(
        this,
        [this](const std::shared_ptr<GorathSelection>& selection) { RefreshScroll(selection); });
    profile.OnSkillAmountChanged.Connect(this, [this](int unlocked) { RefreshScroll(unlocked); });

    _popupTitle->text = Strings::Get("SKILL_TREE_POPUP_TITLE");
    _selectedTitleLabelFirstSelection->text = Strings::Get("SKILL_TREE_INFO_TITLE");
    _selectedTextLabelFirstSelection->text = Strings::Get("SKILL_TREE_INFO_BODY");
    _tutorialBlockerTitleLabel->text = Strings::Get("SKILL_TREE_BLOCKER_TITLE");
    const auto& groups = profile.GameData()->Skills;
    _tutorialBlockerTextLabel->text =
        Format(Strings::Get("SKILL_TREE_BLOCKER_TEXT"),
               groups.empty() ? std::string("?") : std::to_string(groups.front()->level));
    ShowNoSkillTapped();

    _contentList.clear();
    if (_scrollPanel) _scrollPanel->UpdateAnchors();
    _adapter =
        std::make_unique<SkillTreeListAdapter>(_contentList, _skillTreeCell.get(), _listView.get());
    _adapter->onSkillClicked = [this](const Row& row) { UpdateData(row); };
    _adapter->onFirstSkillSelected = [this](bool option) { UpdateFirstSelectionOption(option); };
    _listView->SetAdapter(_adapter.get());
    // A popup made after the menu has shown would otherwise wait for the next change of hero; one
    // made before the player is loaded waits for it.
    if (profile.Model && !profile.Model->OwnedGoraths.empty())
        RefreshScroll(profile.Model->SelectedGorath);
}

void SkillTreePopup::Show(Action<> callback) {
    // Each opening decides the blocker and the first choice's notice here, as the popup is shown.
    UIModule::Show({});
    _tutorialBlocker->SetActive(Profile().Model->SkillUnlockedSoFar == 0);
    // The rows' cells hold the list still as they become active, but a cell made while the popup
    // is already showing becomes active before it has a row to look at; the popup holds it here.
    if (!Profile().Model->TipsSeen.contains(FIRST_SELECTION_TIP)) SetScrolling(false);
    ShowFirstSelectionNotice();
    SafeInvoke(callback);
}

void SkillTreePopup::ShowFirstSelectionNotice() {
    if (!GameManager::TutorialManager().ShouldShowSkillTreeNotification()) return;
    const auto first = std::ranges::find_if(
        _contentList, [](const Row& row) { return row->Selection == -1 && row->Enabled; });
    if (first == _contentList.end()) return;
    const int index = (*first)->index;
    _listView->SetSelection(index, ContainerPivot::Top);
    const ContainerPtr container = _listView->FindRow(index);
    if (!container || !container->tag) return;
    const Ref<SkillTreeCell> cell = container->tag.As<SkillTreeCell>();
    OtherPopUpManager& popups = *UIController::instance()->otherPopupManager;
    // Only holds taps while the row settles; nothing is loading.
    popups.ActivateBlocker(true, false, false);
    const Ref<SkillTreePopup> self = this;
    // On the root, so that the blocker comes down even if the popup goes first.
    ExtensionMethods::Delay(GameManager::instance(), NOTICE_DELAY, [self, cell] {
        UIController::instance()->otherPopupManager->ActivateBlocker(false);
        if (!self || !cell || !self->gameObject()->activeInHierarchy()) return;
        // The row takes no taps of its own while it stands out; its skills do.
        if (const Ref<TouchArea> own = cell->GetComponent<TouchArea>()) own->SetEnabled(false);
        self->_notificationsPopupCloseFunc =
            UIController::instance()->otherPopupManager->CreateTutorialHighlightPopup(
                {cell->transform()}, {});
        cell->EnableTutorialNotification(true);
    });
}

void SkillTreePopup::OnDisable() {
    HideNotificationsPopup();
    if (_firstSelectionDone) {
        // On the root, which outlives the popup's deactivation.
        ExtensionMethods::Delay(GameManager::instance(), TIP_DELAY, [] {
            GameManager::TutorialManager().MarkTutorialElementAsSeen(FIRST_SELECTION_TIP);
        });
    }
    _firstSelectionDone = false;
}

void SkillTreePopup::HideNotificationsPopup() {
    if (!_notificationsPopupCloseFunc) return;
    for (const Ref<Transform>& lifted : std::exchange(_notificationsPopupCloseFunc, {})()) {
        if (!lifted) continue;
        if (const Ref<TouchArea> touch = lifted->GetComponent<TouchArea>()) touch->SetEnabled(true);
    }
}

void SkillTreePopup::RefreshScroll(int SkillUnlockedSoFar) {
    const LocalPlayer& player = *Profile().Model;
    if (player.SelectedGorath) RefreshScroll(*player.SelectedGorath, SkillUnlockedSoFar);
}

void SkillTreePopup::RefreshScroll(const std::shared_ptr<GorathSelection>& selectedGorath) {
    if (selectedGorath) RefreshScroll(*selectedGorath, Profile().Model->SkillUnlockedSoFar);
}

void SkillTreePopup::RefreshScroll(const GorathSelection& selectedGorath, int skillsUnlockedCount) {
    if (_scrollPanel) _scrollPanel->UpdateAnchors();
    _contentList.clear();
    const auto& groups = Profile().GameData()->Skills;
    const int rows = static_cast<int>(groups.size());
    const std::shared_ptr<const GorathData> hero = selectedGorath.Gorath->gorathData;
    const std::vector<int>& choices = selectedGorath.SkillSelections;
    VAssetManager::GetAssets(
        [&](VAssetManager& assets) {
            for (int i = 0; i < rows; ++i) {
                const auto row = std::make_shared<SkillTreeObject>();
                for (const auto& skill : groups[i]->skillPoints) {
                    auto& icon = row->skillicons.emplace_back();
                    icon.spriteDepth = static_cast<int>(skill->iconType) + 1;
                    const std::size_t slot = row->skillicons.size() - 1;
                    const VAssetManager::IconFilter filter{.gorathData = hero,
                                                           .iconType = skill->iconType};
                    assets.GetFilteredIcon(filter, [row, slot, at = skill->spriteIndex](
                                                       UIAbstractOrbIconController* source) {
                        if (!source) return;
                        if (auto sprite = source->GetSprite(at))
                            row->skillicons[slot].sprite = sprite;
                    });
                }
                row->skill = groups[i];
                row->Selection = i < std::ssize(choices) ? choices[i] : -1;
                row->Enabled = i < skillsUnlockedCount;
                row->Current = i + 1 == skillsUnlockedCount && skillsUnlockedCount != rows;
                row->index = i;
                row->GorathId = hero ? hero->ID : -1;
                row->scrollView = _listView;
                _contentList.push_back(row);
            }
        },
        [self = Ref(this)] {
            if (self && !self->_contentList.empty()) self->RefreshCurrentContent();
        });
    // The rows of the last build are gone; what was tapped in them no longer shows, nor does the
    // panel that described it (after a change of hero it told of another hero's skill).
    clickedObject = nullptr;
    ShowNoSkillTapped();
}

void SkillTreePopup::ShowNoSkillTapped() {
    _selectedTitleLabel->gameObject()->SetActive(false);
    _selectedTextLabel->gameObject()->SetActive(false);
    _selectedTitleLabelFirstSelection->gameObject()->SetActive(true);
    _selectedTextLabelFirstSelection->gameObject()->SetActive(true);
    _selectedSkillFrame->SetActive(false);
}

void SkillTreePopup::RefreshCurrentContent() {
    const ContainerPtr first = _listView->GetActiveContainers().empty()
                                   ? nullptr
                                   : _listView->GetFirstVisibleContainerOnScreen();
    if (!first) return _listView->SetSelection(0, ContainerPivot::Top);
    // The row goes back to where it stood, its top that far below the view's. The list's `Top`
    // pivot would drop the offset and jump the row to the top, so the offset is given unpivoted.
    _listView->SetSelection(first->dataIndex, ContainerPivot::None,
                            first->top - _listView->scrollPosition());
}

void SkillTreePopup::UpdateData(const Row& skill) {
    HideNotificationsPopup();
    if (clickedObject && clickedObject != skill) {
        clickedObject->Clicked = -1;
        clickedObject->RefreshState(clickedObject);
    }
    clickedObject = skill;
    skill->RefreshState(skill);

    _selectedTitleLabel->gameObject()->SetActive(true);
    _selectedTextLabel->gameObject()->SetActive(true);
    _selectedTitleLabelFirstSelection->gameObject()->SetActive(false);
    _selectedTextLabelFirstSelection->gameObject()->SetActive(false);
    const auto& skills = skill->skill->skillPoints;
    const bool any = skill->Clicked >= 0 && skill->Clicked < std::ssize(skills);
    _selectedTitleLabel->text = any ? skills[skill->Clicked]->localizedName() : "";
    _selectedTextLabel->text = any ? skills[skill->Clicked]->localizedDescription() : "";
    const auto& icons = skill->skillicons;
    _selectedSprite->sprite = skill->Clicked >= 0 && !icons.empty()
                                  ? icons[skill->Clicked % icons.size()].sprite
                                  : nullptr;
    _selectedSprite->MarkChanged();
    _selectedSkillFrame->SetActive(true);

    if (skill->Enabled && skill->Clicked != skill->Selection) {
        skill->Selection = skill->Clicked;
        Profile().SelectSkillOption(skill->index, skill->Selection);
        UpdateData(skill);
    }
}

void SkillTreePopup::UpdateFirstSelectionOption(bool option) {
    _firstSelectionDone = option;
    SetScrolling(true);
}

void SkillTreePopup::SetScrolling(bool enabled) {
    if (const Ref<DragScroll> drag = _listView->uiScrollView()) drag->SetEnabled(enabled);
}

}  // namespace gorath
