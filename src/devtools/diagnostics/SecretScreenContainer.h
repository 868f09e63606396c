#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/math/Color.h"
#include "devtools/diagnostics/DiagnosticFacts.h"
#include "engine/scene/Component.h"
#include "foundation/lists/ListAdapter.h"

namespace gorath {

class Label;
class Panel;
class ScrollView;
class UILabelStylesData;

/// The hidden diagnostics screen of the settings popup. The popup hands it the object that shows
/// it; the facts are gathered the first time it is shown, and kept.
class SecretScreenContainer : public Component {
public:
    static void Describe(Fields<SecretScreenContainer>& fields);

    /// Title rows and fact rows, from the two templates.
    class SecretListAdapter : public ListAdapter<SecretCellObject> {
    public:
        static constexpr int SECRET_CELL = 1;
        static constexpr int TEXT_CELL = 2;

        SecretListAdapter(std::vector<SecretCellObject>& rows, Ref<ScrollView> list,
                          Ref<GameObject> secretCell, Ref<GameObject> textCell);

        int GetModelType(int index) const override;
        std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> container, int dataIndex,
                                                bool isMeasurePass) override;

    private:
        Ref<GameObject> secretCellPrefab;
        Ref<GameObject> textCellPrefab;
        Ref<ScrollView> secretScroll;
    };

    void Init(GameObject* parent) { _parentHolder = parent; }

    const std::vector<SecretCellObject>& rows() const { return _contentList; }
    /// Whether a copy is still being shown, during which a tap on copy does nothing.
    bool isCopying() const { return copying; }

private:
    void Start() override;
    void OnButton(GameObject* button);
    void Copy();

    Ref<ScrollView> _listView;
    Ref<Panel> _scrollPanel;
    Ref<GameObject> _textCell;
    Ref<GameObject> _listCell;
    Ref<GameObject> _btnCloseSecretScreen, _btnCopyText, _btnPlugins, _btnGeneral, _btnDevice,
        _btnTime, _btnHardware;
    Ref<Label> _btnCopyTextLabel;
    std::shared_ptr<UILabelStylesData> labelStylesData;

    Color _whiteColor = Color::white;
    std::unique_ptr<SecretListAdapter> _adapter;
    std::vector<SecretCellObject> _contentList;
    Ref<GameObject> _parentHolder;
    std::string _infoToBeCopiedToClipboard;
    bool copying = false;
};

}  // namespace gorath
