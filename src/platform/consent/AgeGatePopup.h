#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/math/Color.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteWidget.h"
#include "foundation/lists/ListAdapter.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/popups/Popup.h"

namespace gorath {

/// One look of the age popup's drop-down button. A template names only the look's object, which is
/// its own tap target and holds its label as the child "Label".
struct DropDownButtonStateData {
    static DropDownButtonStateData Of(GameObject* root);

    void Enable() const;
    void Disable() const;

    Ref<GameObject> Root;
    Ref<GameObject> Button;
    Ref<gorath::Label> Label;
};

/// The data of one row of ages.
struct AgeGateCellObject {
    using AgeGateCellButtonClicked = Action<std::string, int>;

    void OnClicked() const;
    bool operator==(const AgeGateCellObject& other) const { return _age == other._age; }

    int _age = 0;
    std::string AgeText;
    Color BackgroundColor;
    AgeGateCellButtonClicked _onClicked;
};

/// A row of the list of ages.
class AgeGateCell : public Component {
public:
    static void Describe(Fields<AgeGateCell>& fields);

    void SetCellData(const AgeGateCellObject& ageGateCellObject);
    void OnClick() const { _ageGateCellObject.OnClicked(); }

private:
    AgeGateCellObject _ageGateCellObject;
    Ref<Label> _ageLabel;
    Ref<SpriteWidget> _background;
    Ref<Widget> _cellWidget;
};

/// Fills the rows of the list of ages.
class ShopListAdapter : public ListAdapter<AgeGateCellObject> {
public:
    ShopListAdapter(std::vector<AgeGateCellObject>& rows, const GameObject* cellPrefab,
                    ScrollView* scrollView)
        : ListAdapter(rows), _ageGateCellPrefab(cellPrefab), _scrollView(scrollView) {}

    std::shared_ptr<Container> GetContainer(std::shared_ptr<Container> container, int dataIndex,
                                            bool isMeasurePass) override;

private:
    Ref<const GameObject> _ageGateCellPrefab;
    Ref<ScrollView> _scrollView;
};

/// Asks a new player for their age, once. It has no way out but OK.
class AgeGatePopup : public Popup {
public:
    enum class State { Welcome, Selection, Entry };

    static constexpr int START_AGE = 6;
    static constexpr int END_AGE = 50;
    // The first row stands for a 5-year-old and every younger child, so its text takes 5 in.
    static constexpr const char* BEFORE_START_AGE_TEXT = "5 years or under";
    static constexpr const char* AFTER_END_AGE_TEXT = "Over 50 years";
    static constexpr const char* AGE_GATE_CELL_FORMAT_TEXT = "{0} years";

    static void Describe(Fields<AgeGatePopup>& fields);
    static std::string AgeText(int age);

    void Init() override;
    using UIModule::Show;
    void Show(Action<> callback, Action<> loadCallback);
    /// The back key leaves it where it is.
    void OnBackPressed(bool removeFromStack) override;

    void DropDownButtonClicked();
    void AgeGateCellButtonClicked(const std::string& ageText, int age);
    void OkButtonClicked();
    void PrivacyPolicyLabelClicked();

    State currentState() const { return _currentState; }
    const std::vector<AgeGateCellObject>& rows() const { return _ageGateCellObjects; }

private:
    void DisableAllLooks();

    State _currentState = State::Welcome;
    Action<> _loadCallback;
    Ref<ScrollView> _scrollView;
    Ref<GameObject> _dropDownParentGo;
    Ref<GameObject> _ageGateCellPrefab;
    Ref<GameObject> welcomeLook, selectionLook, entryLook;
    DropDownButtonStateData _dropdownWelcomeState;
    DropDownButtonStateData _dropdownSelectionState;
    DropDownButtonStateData _dropdownEntryState;
    Ref<GameObject> _okButtonInactiveState;
    Ref<GameObject> _okButtonActiveState;
    Ref<GameObject> _okButtonGo;
    Ref<GameObject> _selectYourAgeTextGo;
    Ref<GameObject> _privacyPolicyLabelGo;
    Color _dropDownEvenBackgroundColor;
    Color _dropDownOddBackgroundColor;
    std::unique_ptr<ShopListAdapter> _shopListAdapter;
    std::vector<AgeGateCellObject> _ageGateCellObjects;
    bool isFading = false;
};

}  // namespace gorath
