/*
 * Builds a list with one row for each age and follows the player from the closed drop-down to OK.
 * A tap on a cell goes through its row's data back to the popup, which puts the age in the local
 * settings and lights the OK button. OK fades the screen, hides the popup and hands the load
 * callback to AgeGateManager for the consent step. The current state and the one visible look of
 * the drop-down button are changed together.
 */
#include "platform/consent/AgeGatePopup.h"

#include <utility>

#include "app/OnlineSettingsValues.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/scene/Instantiate.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/SafeInvoke.h"
#include "foundation/lists/Container.h"
#include "foundation/storage/SaveGame.h"
#include "platform/consent/AgeGateManager.h"
#include "ui/framework/UIController.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/popups/OtherPopUpManager.h"
#include "ui/framework/popups/PageLink.h"

namespace gorath {
namespace {

constexpr float fadeSeconds = 0.5f;

// A missing object is passed over, so a template may leave a tap target out.
void OnTap(GameObject* object, Action<> handler) {
    if (object) PointerListener::Of(*object)->SetClick(std::move(handler));
}

}  // namespace

// A null root gives a look whose references are all empty, on which Enable() and Disable() do
// nothing. A root without the "Label" child still works but shows no chosen age.
DropDownButtonStateData DropDownButtonStateData::Of(GameObject* root) {
    DropDownButtonStateData look;
    look.Root = root;
    look.Button = root;
    if (root) {
        if (const Ref<Transform> label = root->transform()->Find("Label"))
            look.Label = label->gameObject()->GetComponent<gorath::Label>();
    }
    return look;
}

void DropDownButtonStateData::Enable() const {
    if (Root) Root->SetActive(true);
}

void DropDownButtonStateData::Disable() const {
    if (Root) Root->SetActive(false);
}

void AgeGateCellObject::OnClicked() const {
    SafeInvoke(_onClicked, AgeText, _age);
}

void AgeGateCell::Describe(Fields<AgeGateCell>& fields) {
    fields.Base<Component>();
    fields.Add("_ageLabel", &AgeGateCell::_ageLabel);
    fields.Add("_background", &AgeGateCell::_background);
    fields.Add("_cellWidget", &AgeGateCell::_cellWidget);
}
GORATH_REGISTER(AgeGateCell);

// Called again whenever the list reuses the cell for another row. The tap handler reads the stored
// data when it fires, so it reports the row shown at that moment. Background and label both take
// the tap, so either one chooses the row.
void AgeGateCell::SetCellData(const AgeGateCellObject& ageGateCellObject) {
    _ageGateCellObject = ageGateCellObject;
    _ageLabel->text = ageGateCellObject.AgeText;
    _background->color = ageGateCellObject.BackgroundColor;
    const auto tap = [self = Ref(this)] {
        if (self) self->OnClick();
    };
    OnTap(_background->gameObject(), tap);
    OnTap(_ageLabel->gameObject(), tap);
}

// The list passes null when it has no container to reuse. Only then is a cell made, stretched to
// the panel's width and kept in `tag`, which spares later calls the component lookup. The row's
// data is filled in either way, or a reused cell would show its old age.
std::shared_ptr<Container> ShopListAdapter::GetContainer(std::shared_ptr<Container> container,
                                                         int dataIndex, bool /*isMeasurePass*/) {
    const AgeGateCellObject& item = GetItem(dataIndex);
    if (!container) {
        container = std::make_shared<Container>(_ageGateCellPrefab.get());
        if (const Ref<Widget> widget = container->model->GetComponent<Widget>())
            widget->SetWidth(int(_scrollView->rootPanel()->width()));
        container->tag = container->model->GetComponent<AgeGateCell>();
    }
    container->tag.As<AgeGateCell>()->SetCellData(item);
    return container;
}

void AgeGatePopup::Describe(Fields<AgeGatePopup>& fields) {
    fields.Base<Popup>();
    fields.Add("_scrollView", &AgeGatePopup::_scrollView);
    fields.Add("_dropDownParentGo", &AgeGatePopup::_dropDownParentGo);
    fields.Add("_ageGateCellPrefab", &AgeGatePopup::_ageGateCellPrefab);
    // The template's name for each look is bound to a plain object reference; Init() builds the
    // state data member of that same name from it.
    fields.Add("_dropdownWelcomeState", &AgeGatePopup::welcomeLook);
    fields.Add("_dropdownSelectionState", &AgeGatePopup::selectionLook);
    fields.Add("_dropdownEntryState", &AgeGatePopup::entryLook);
    fields.Add("_okButtonInactiveState", &AgeGatePopup::_okButtonInactiveState);
    fields.Add("_okButtonActiveState", &AgeGatePopup::_okButtonActiveState);
    fields.Add("_okButtonGo", &AgeGatePopup::_okButtonGo);
    fields.Add("_selectYourAgeTextGo", &AgeGatePopup::_selectYourAgeTextGo);
    fields.Add("_privacyPolicyLabelGo", &AgeGatePopup::_privacyPolicyLabelGo);
    fields.Add("_dropDownEvenBackgroundColor", &AgeGatePopup::_dropDownEvenBackgroundColor);
    fields.Add("_dropDownOddBackgroundColor", &AgeGatePopup::_dropDownOddBackgroundColor);
}
GORATH_REGISTER(AgeGatePopup);

// Gives "5 years or under" for 5, "6 years" for 6, "50 years" for 50 and "Over 50 years" for 51.
std::string AgeGatePopup::AgeText(int age) {
    if (age < START_AGE) return BEFORE_START_AGE_TEXT;
    if (age > END_AGE) return AFTER_END_AGE_TEXT;
    return Format(AGE_GATE_CELL_FORMAT_TEXT, age);
}

// The looks are built first, since the tap handlers and the opening state below use them.
void AgeGatePopup::Init() {
    Popup::Init();
    _dropdownWelcomeState = DropDownButtonStateData::Of(welcomeLook);
    _dropdownSelectionState = DropDownButtonStateData::Of(selectionLook);
    _dropdownEntryState = DropDownButtonStateData::Of(entryLook);

    // Runs from 5 to 51, which makes 47 rows: the ages 6 to 50 and one open-ended row at each end.
    for (int age = START_AGE - 1; age <= END_AGE + 1; ++age) {
        _ageGateCellObjects.push_back(
            {age, AgeText(age),
             age % 2 == 1 ? _dropDownOddBackgroundColor : _dropDownEvenBackgroundColor,
             [self = Ref(this)](const std::string& text, int chosen) {
                 if (self) self->AgeGateCellButtonClicked(text, chosen);
             }});
    }
    _shopListAdapter =
        std::make_unique<ShopListAdapter>(_ageGateCellObjects, _ageGateCellPrefab, _scrollView);
    _scrollView->SetAdapter(_shopListAdapter.get());
    _shopListAdapter->NotifyDataSetChanged(0);
    _scrollView->SetSelection(0, ContainerPivot::Top, 0);

    const auto drop = [this] { DropDownButtonClicked(); };
    for (const auto* look :
         {&_dropdownWelcomeState, &_dropdownSelectionState, &_dropdownEntryState})
        OnTap(look->Button, drop);
    OnTap(_okButtonGo, [this] { OkButtonClicked(); });
    OnTap(_privacyPolicyLabelGo, [this] { PrivacyPolicyLabelClicked(); });

    // Opens with nothing chosen: OK looks inactive until AgeGateCellButtonClicked() swaps its two
    // states.
    _okButtonInactiveState->SetActive(true);
    _okButtonActiveState->SetActive(false);
    DisableAllLooks();
    _dropdownWelcomeState.Enable();
    _currentState = State::Welcome;
}

// The load callback is kept until OK, while `callback` runs as soon as the popup is shown.
void AgeGatePopup::Show(Action<> callback, Action<> loadCallback) {
    _loadCallback = std::move(loadCallback);
    // Shown through the popup base, as every popup is, so that it joins the list of open popups;
    // its blocker only holds taps back from the loading screen and never closes it.
    Popup::Show(false, ModalState::ModalBlock);
    SafeInvoke(callback);
}

void AgeGatePopup::OnBackPressed(bool /*removeFromStack*/) {
    // Loading goes on only through OK, so the key must not close the popup.
    UIModule::OnBackPressed(false);
}

void AgeGatePopup::DisableAllLooks() {
    _dropdownWelcomeState.Disable();
    _dropdownSelectionState.Disable();
    _dropdownEntryState.Disable();
}

// Before a choice, each tap swaps the welcome and selection looks along with opening or closing
// the list. In the Entry state the look stays, so the chosen age remains readable while the list
// is reopened.
void AgeGatePopup::DropDownButtonClicked() {
    if (_currentState == State::Welcome) {
        DisableAllLooks();
        _dropdownSelectionState.Enable();
        _currentState = State::Selection;
    } else if (_currentState == State::Selection) {
        DisableAllLooks();
        _dropdownWelcomeState.Enable();
        _currentState = State::Welcome;
    }
    _dropDownParentGo->SetActive(!_dropDownParentGo->activeSelf());
}

// May run more than once before OK; the last choice wins. The end rows store 5 and 51, standing
// for everyone below or above.
void AgeGatePopup::AgeGateCellButtonClicked(const std::string& ageText, int age) {
    DisableAllLooks();
    _dropdownEntryState.Enable();
    _currentState = State::Entry;
    if (_dropdownEntryState.Label) _dropdownEntryState.Label->text = ageText;
    _dropDownParentGo->SetActive(false);
    _okButtonInactiveState->SetActive(false);
    _okButtonActiveState->SetActive(true);
    _selectYourAgeTextGo->SetActive(false);
    SaveGame::LocalSettings().userAge = age;
}

void AgeGatePopup::OkButtonClicked() {
    // A second tap during the fade would answer the start-up twice.
    if (isFading) return;
    isFading = true;
    OtherPopUpManager& popups = *UIController::instance()->otherPopupManager;
    // `uncover` is called on both paths, even when the popup has gone in the meantime. The popup
    // hides before the screen is uncovered, so the player doesn't see it vanish.
    popups.FadeUI(fadeSeconds, [self = Ref(this)](Action<> uncover) {
        if (!self) return uncover();
        self->isFading = false;
        self->Hide();
        uncover();
        // The exchange empties the stored callback, so this popup can hand it on only once.
        AgeGateManager::CheckIfShouldShowConsentPopup(std::exchange(self->_loadCallback, nullptr));
    });
    // Choosing a row changed only the settings object; this passes it to the store, if there is
    // one.
    if (const Ref<SaveGame> store = SaveGame::instance()) store->Save(SaveGame::LocalSettings());
}

void AgeGatePopup::PrivacyPolicyLabelClicked() {
    // The second address comes from default-made settings, so it doesn't depend on the online
    // values.
    PageLink::Open(OnlineSettingsValues::current().privacyURL,
                   OnlineSettingsValues::Settings{}.privacyURL);
}

}  // namespace gorath
