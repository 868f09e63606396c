#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "foundation/lists/ListAdapter.h"
#include "ui/framework/list/ScrollView.h"
#include "ui/framework/popups/FrontScreenPopup.h"

namespace gorath {

class GameObject;
class Label;
class Panel;
class Sprite;
class SpriteWidget;
struct GorathSelection;
struct SkillPointGroupData;
class Transform;

/// The selected hero's skill tree: a row for each group of skills, of which the player picks one
/// skill in every row that is open. A pick goes into the profile at once; the main menu sends the
/// picks when the popup closes.
class SkillTreePopup : public FrontScreenPopup {
public:
    /// One row of the tree, shared by the popup and the cell that shows it.
    struct SkillTreeObject {
        struct Icon {
            /// Empty until the icon source has delivered it.
            std::shared_ptr<Sprite> sprite;
            /// The skill's icon type, plus one.
            int spriteDepth = 0;
        };

        std::shared_ptr<SkillPointGroupData> skill;
        /// The skill chosen, and the one tapped last; -1 for none.
        int Selection = -1;
        int Clicked = -1;
        int GorathId = -1;
        int index = 0;
        /// The row is open to a choice.
        bool Enabled = false;
        /// The row opened last, while some are still shut.
        bool Current = false;
        Ref<ScrollView> scrollView;
        /// The cell that shows the row draws it again.
        Event<const std::shared_ptr<SkillTreeObject>&> RefreshState;
        std::vector<Icon> skillicons;
    };
    using Row = std::shared_ptr<SkillTreeObject>;

    /// Hands the rows to the list view, one cell per row.
    class SkillTreeListAdapter : public ListAdapter<Row> {
    public:
        SkillTreeListAdapter(std::vector<Row>& list, const GameObject* prefab, ScrollView* scroll)
            : ListAdapter(list), skillTreePrefab(prefab), skillsScroll(scroll) {}

        ContainerPtr GetContainer(ContainerPtr container, int dataIndex,
                                  bool isMeasurePass) override;

        const GameObject* skillTreePrefab;
        Action<const Row&> onSkillClicked;
        Action<bool> onFirstSkillSelected;
        Ref<ScrollView> skillsScroll;
    };

    static constexpr const char* FIRST_SELECTION_TIP = "SkillTreeFirstSelection";

    static void Describe(Fields<SkillTreePopup>& fields);

    void Init() override;
    using PopupWithCloseButton::Show;
    void Show(Action<> callback) override;

    void RefreshScroll(int SkillUnlockedSoFar);
    void RefreshScroll(const std::shared_ptr<GorathSelection>& selectedGorath);
    /// Builds the rows anew for that hero, with that many rows open.
    void RefreshScroll(const GorathSelection& selectedGorath, int skillsUnlockedCount);
    /// Lays the rows out again where the view is.
    void RefreshCurrentContent();
    /// Shows the tapped skill of the row, and chooses it when the row is open.
    void UpdateData(const Row& skill);
    void UpdateFirstSelectionOption(bool option);
    void HideNotificationsPopup();

    const std::vector<Row>& contentList() const { return _contentList; }
    const Ref<ScrollView>& listView() const { return _listView; }
    const Ref<GameObject>& tutorialBlocker() const { return _tutorialBlocker; }
    const Ref<GameObject>& selectedSkillFrame() const { return _selectedSkillFrame; }
    const Row& clicked() const { return clickedObject; }
    bool firstSelectionDone() const { return _firstSelectionDone; }

private:
    /// The right-hand panel as it stands before any skill is tapped.
    void ShowNoSkillTapped();
    void OnDisable() override;
    /// Lifts the first open row that has no choice out of the shade, when the player has chosen
    /// none, so that the first choice is made there.
    void ShowFirstSelectionNotice();
    void SetScrolling(bool enabled);

    Ref<ScrollView> _listView;
    Ref<Panel> _scrollPanel;
    Ref<GameObject> _skillTreeCell;
    Ref<GameObject> _selectedSkillFrame;
    Ref<Label> _selectedTitleLabel;
    Ref<Label> _selectedTextLabel;
    Ref<Label> _selectedTitleLabelFirstSelection;
    Ref<Label> _selectedTextLabelFirstSelection;
    Ref<SpriteWidget> _selectedSprite;
    Ref<Label> _popupTitle;
    Ref<GameObject> _tutorialBlocker;
    Ref<Label> _tutorialBlockerTitleLabel;
    Ref<Label> _tutorialBlockerTextLabel;
    std::unique_ptr<SkillTreeListAdapter> _adapter;
    std::vector<Row> _contentList;
    Row clickedObject;
    bool _firstSelectionDone = false;
    /// Takes down the highlight over the first row and gives back what it lifted.
    std::function<std::vector<Ref<Transform>>()> _notificationsPopupCloseFunc;
};

}  // namespace gorath
