/*
 * Runs the three-tab deck popup. Init sets up the containers and ties each tab button to its page
 * through a tab group, so it has to run before anything that reads the group. Showing the popup
 * picks a tab only when there is a reason to, which is why an earlier choice survives reopening.
 * Tab presses come back through ButtonClicked, which decides whether the tutorial lock covers the
 * page.
 */
#include "screens/deck/UnitOrSpellSelectPopup.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Strings.h"
#include "screens/deck/AncientsSelectContainer.h"
#include "screens/deck/DeckServices.h"
#include "ui/framework/buttons/AbstractUIButtonStateHandler.h"

namespace gorath {

namespace {

// Looked up in the saved preferences by this exact spelling; changing it would miss values already
// stored.
constexpr const char* unitsBadgeKey = "unitsButtonNotifcationsShow";

}  // namespace

void UnitOrSpellSelectPopup::Describe(Fields<UnitOrSpellSelectPopup>& fields) {
    using P = UnitOrSpellSelectPopup;
    fields.Base<FrontScreenPopup>();
    fields.Add("_btnStateHandlerUnit", &P::_btnStateHandlerUnit);
    fields.Add("_btnStateHandlerSpell", &P::_btnStateHandlerSpell);
    fields.Add("_btnStateHandlerAncient", &P::_btnStateHandlerAncient);
    fields.Add("_unitContainer", &P::_unitContainer);
    fields.Add("_spellContainer", &P::_spellContainer);
    fields.Add("_ancientsContainer", &P::_ancientsContainer);
    fields.Add("_tutorialLock", &P::_tutorialLock);
    fields.Add("_tutorialLockTitle", &P::_tutorialLockTitle);
    fields.Add("_tutorialLockMessage", &P::_tutorialLockMessage);
}
GORATH_REGISTER(UnitOrSpellSelectPopup);

void UnitOrSpellSelectPopup::Init() {
    FrontScreenPopup::Init();
    _unitTab = TabButton(*_btnStateHandlerUnit);
    _spellTab = TabButton(*_btnStateHandlerSpell);
    _ancientTab = TabButton(*_btnStateHandlerAncient);
    _unitContainer->Setup();
    _spellContainer->Setup();
    _ancientsContainer->Setup();
    // The closure holds a reference to the page rather than to the popup, and checks it on each
    // switch, so a destroyed page is skipped.
    const auto showOrHide = [](Ref<GameObject> page) {
        return [page](bool selected) {
            if (page) page->SetActive(selected);
        };
    };
    _tabGroup = std::make_unique<UITabGroup>(std::vector<UITabGroup::TabViewData>{
        {_unitTab, showOrHide(_unitContainer->gameObject())},
        {_spellTab, showOrHide(_spellContainer->gameObject())},
        {_ancientTab, [ancients = _ancientsContainer](bool selected) {
             // The ancients container gets its own Show call instead of having its game object
             // switched, so it handles both appearing and disappearing itself.
             if (ancients) ancients->Show(selected);
         }}});
    _tabGroup->OnButtonPressed.Connect(this, &UnitOrSpellSelectPopup::ButtonClicked);
    SetTabLabel(*_btnStateHandlerUnit, "UNIT_OR_SPELL_SELECT_POPUP_UNITS_TAB");
    SetTabLabel(*_btnStateHandlerSpell, "UNIT_OR_SPELL_SELECT_POPUP_SPELLS_TAB");
    SetTabLabel(*_btnStateHandlerAncient, "UNIT_OR_SPELL_SELECT_POPUP_ANCIENTS_TAB");
}

void UnitOrSpellSelectPopup::Show(PopupAction callback, Action<> OnCelebrationFlowCheck) {
    // Stored before the base class opens the popup, so the container already has the action when
    // anything during opening asks for it.
    _ancientsContainer->OnCelebrationFlowCheck = std::move(OnCelebrationFlowCheck);
    PopupWithCloseButton::Show(std::move(callback), false, ModalState::ModalBlock);
}

void UnitOrSpellSelectPopup::Show(Action<> callback) {
    UIModule::Show(Action<>{});
    const LocalPlayer& player = *deck::Profile().Model;
    // A pending ancient unlock wins over a tab that is already selected; the other choices apply
    // only while no tab is selected.
    if (deck::Tutorial().ShouldShowAncientUnlockNotification()) {
        _tabGroup->SelectedButton(_ancientTab);
    } else if (!_tabGroup->SelectedButton()) {
        if (!player.TutorialCompleted) {
            _tabGroup->SelectedButton(_unitTab);
        } else if (Preferences::HasKey(unitsBadgeKey)) {
            // The key works once: it is deleted and saved before the units tab opens, so the next
            // start without it goes to the ancients tab.
            Preferences::DeleteKey(unitsBadgeKey);
            Preferences::Save();
            _tabGroup->SelectedButton(_unitTab);
        } else {
            _tabGroup->SelectedButton(_ancientTab);
        }
    }
    SafeInvoke(callback);
}

void UnitOrSpellSelectPopup::ButtonClicked(Button* sender) {
    const bool locked = !deck::Profile().Model->TutorialCompleted && sender == _ancientTab.get();
    // Set on each press, not just on the ancients tab, so that moving to another tab takes the
    // lock away again.
    _tutorialLock->SetActive(locked);
    if (locked) {
        _tutorialLockTitle->text = Strings::Get("ANCIENT_UNIT_POPUP_LOCKED_TITLE");
        _tutorialLockMessage->text = Strings::Get("ANCIENT_UNIT_POPUP_LOCKED_MESSAGE");
    }
    deck::Sounds().uiButtonTab.Play();
}

}  // namespace gorath
