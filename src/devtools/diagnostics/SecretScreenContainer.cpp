/*
 * Shows the diagnostic facts as a scrolling list with buttons that jump to a section, copy
 * everything or close the screen. Start collects the rows once and hands them to the adapter,
 * which supplies the list with a filled cell for each position. The jump buttons and Copy read
 * that same stored list, so positions and copied text match what is on screen.
 */
#include "devtools/diagnostics/SecretScreenContainer.h"

#include <utility>

#include "base/reflect/Fields.h"
#include "devtools/diagnostics/SecretScreenCells.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PointerListener.h"
#include "engine/widgets/TouchArea.h"
#include "platform/device/DeviceUtility.h"
#include "ui/framework/labels/UILabelStylesData.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

void SecretScreenContainer::Describe(Fields<SecretScreenContainer>& fields) {
    fields.Base<Component>();
    fields.Add("_listView", &SecretScreenContainer::_listView);
    fields.Add("_scrollPanel", &SecretScreenContainer::_scrollPanel);
    fields.Add("_textCell", &SecretScreenContainer::_textCell);
    fields.Add("_listCell", &SecretScreenContainer::_listCell);
    fields.Add("_btnCloseSecretScreen", &SecretScreenContainer::_btnCloseSecretScreen);
    fields.Add("_btnCopyText", &SecretScreenContainer::_btnCopyText);
    fields.Add("_btnCopyTextLabel", &SecretScreenContainer::_btnCopyTextLabel);
    fields.Add("_btnPlugins", &SecretScreenContainer::_btnPlugins);
    fields.Add("_btnGeneral", &SecretScreenContainer::_btnGeneral);
    fields.Add("_btnDevice", &SecretScreenContainer::_btnDevice);
    fields.Add("_btnTime", &SecretScreenContainer::_btnTime);
    fields.Add("_btnHardware", &SecretScreenContainer::_btnHardware);
    fields.Add("labelStylesData", &SecretScreenContainer::labelStylesData);
}
GORATH_REGISTER(SecretScreenContainer);

SecretScreenContainer::SecretListAdapter::SecretListAdapter(std::vector<SecretCellObject>& rows,
                                                            Ref<ScrollView> list,
                                                            Ref<GameObject> secretCell,
                                                            Ref<GameObject> textCell)
    : ListAdapter(rows),
      secretCellPrefab(std::move(secretCell)),
      textCellPrefab(std::move(textCell)),
      secretScroll(std::move(list)) {}

// Tells the list which prefab a row needs. GetContainer relies on it: a container passed back for
// reuse must have been built for the same type, because its tag is read as that type's component.
int SecretScreenContainer::SecretListAdapter::GetModelType(int index) const {
    return GetItem(index).isTextCell ? TEXT_CELL : SECRET_CELL;
}

std::shared_ptr<Container> SecretScreenContainer::SecretListAdapter::GetContainer(
    std::shared_ptr<Container> container, int dataIndex, bool) {
    const SecretCellObject& row = GetItem(dataIndex);
    // A cell is created only when the list has none to reuse. Its component is kept in the tag, so
    // later fills need no new lookup.
    if (!container) {
        container =
            std::make_shared<Container>((row.isTextCell ? textCellPrefab : secretCellPrefab).get());
        if (row.isTextCell) {
            container->tag = container->model->GetComponent<TextCellSecretScreenList>();
        } else {
            container->tag = container->model->GetComponent<SecretScreenListCell>();
        }
    }
    // Runs for new and reused cells alike, since a reused one still shows the row it held before.
    if (row.isTextCell) {
        container->tag.As<TextCellSecretScreenList>()->SetCell(row.header);
    } else {
        container->tag.As<SecretScreenListCell>()->SetCell(row.title, row.data);
    }
    return container;
}

void SecretScreenContainer::Start() {
    // Read before the buttons are connected, because Copy tints its label with this colour.
    _whiteColor = labelStylesData->GetColorAndEffectsStyle("White")->ColorTint();
    for (const Ref<GameObject>& button : {_btnCloseSecretScreen, _btnCopyText, _btnPlugins,
                                          _btnGeneral, _btnDevice, _btnTime, _btnHardware}) {
        PointerListener::Of(*button)->onClick.Connect(this, [this](GameObject* b) { OnButton(b); });
    }
    // Must be filled before the adapter is built on it and before a jump searches it. The figures
    // stay as they were at this moment while the screen is in use.
    _contentList = DiagnosticFacts::Collect();
    if (const Ref<Panel> root = _listView->rootPanel()) root->UpdateAnchors();
    _adapter = std::make_unique<SecretListAdapter>(_contentList, _listView, _listCell, _textCell);
    // The list receives a plain pointer while _adapter keeps ownership, so the adapter must live
    // as long as the list uses it.
    _listView->SetAdapter(_adapter.get());
    if (_scrollPanel) _scrollPanel->UpdateAnchors();
    _listView->SetSelection(0, ContainerPivot::Top);
}

void SecretScreenContainer::OnButton(GameObject* button) {
    using namespace DiagnosticFacts;
    const auto jump = [this](const char* header) {
        // SectionPosition gives -1 for an unknown header, but Collect adds a title for each of the
        // five headers used below, so a jump finds its row.
        _listView->SetSelection(SectionPosition(_contentList, header), ContainerPivot::Top, 0);
    };
    if (button == _btnCloseSecretScreen.get()) {
        // The holder is only deactivated, so the rows and the adapter remain for the next opening.
        if (_parentHolder) _parentHolder->SetActive(false);
    } else if (button == _btnCopyText.get()) {
        Copy();
    } else if (button == _btnPlugins.get()) {
        jump(HEADER_PLUGIN);
    } else if (button == _btnGeneral.get()) {
        jump(HEADER_GENERAL);
    } else if (button == _btnDevice.get()) {
        jump(HEADER_DEVICE);
    } else if (button == _btnTime.get()) {
        jump(HEADER_TIME);
    } else if (button == _btnHardware.get()) {
        jump(HEADER_HARDWARE);
    }
}

void SecretScreenContainer::Copy() {
    // Ignores further presses until the label has finished its two tweens, 0.3 + 0.3 = 0.6
    // seconds. Without this, overlapping tweens would work on the same label and the first to end
    // would restore its text too early.
    if (copying) return;
    copying = true;
    _infoToBeCopiedToClipboard = DiagnosticFacts::CopyText(_contentList);
    DeviceUtility::SetDeviceClipBoard(_infoToBeCopiedToClipboard);
    TouchArea::Of(*_btnCopyText)->SetEnabled(false);
    _btnCopyTextLabel->text = "Text Copied";
    _btnCopyTextLabel->color = _whiteColor;
    // The label goes to yellow and then back to white, and the second tween is started only when
    // the first completes. Unscaled time lets it finish even while the game's time is paused,
    // which matters because only the last callback enables the button and clears the flag.
    Tween::On(_btnCopyTextLabel, 0.3f).Tint(Color::yellow).Unscaled().OnComplete([this] {
        Tween::On(_btnCopyTextLabel, 0.3f).Tint(_whiteColor).Unscaled().OnComplete([this] {
            TouchArea::Of(*_btnCopyText)->SetEnabled(true);
            _btnCopyTextLabel->text = "Copy Text";
            copying = false;
        });
    });
}

}  // namespace gorath
