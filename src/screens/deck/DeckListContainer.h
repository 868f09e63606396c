#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "base/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/SafeInvoke.h"
#include "foundation/lists/ListAdapter.h"
#include "screens/deck/DeckItems.h"

namespace gorath {

class DeckCell;
class DeckListCell;
class GameObject;
class Label;
class ScrollView;
class Widget;

/// Hands the deck's header and icon rows to the list view, and keeps its selection and the row
/// that is open.
class DeckListAdapter : public ListAdapter<DeckEntry> {
public:
    DeckListAdapter(std::vector<DeckEntry>& list, ScrollView* view, const GameObject* header,
                    const DeckListCell* row, const DeckCell* cell)
        : ListAdapter(list),
          scrollView(view),
          headerPrefab(header),
          listPrefab(row),
          cellPrefab(cell) {}

    /// 0 for the header, 1 for a row, -1 for no item.
    int GetModelType(int index) const override;
    ContainerPtr GetContainer(ContainerPtr container, int dataIndex, bool isMeasurePass) override;
    /// Selects an icon, or deselects it when it is the selected one.
    void Select(const std::shared_ptr<DeckIcon>& cell);
    /// Opens a closed row once the open one has closed, or closes an open one.
    void CloseOtherExpanded(const std::shared_ptr<DeckRowObject>& obj, Action<> done = {});

    /// The row opened last; empty when the last step closed one.
    std::list<std::shared_ptr<DeckRowObject>> expandedObjects;
    std::shared_ptr<DeckIcon> SelectedCell;
    int nrOfCells = 1;

private:
    Ref<ScrollView> scrollView;
    const GameObject* headerPrefab;
    const DeckListCell* listPrefab;
    const DeckCell* cellPrefab;
};

/// One tab of the deck: a list of icons in rows, rebuilt whole from the profile's events.
class DeckListContainer : public Component {
public:
    static void Describe(Fields<DeckListContainer>& fields);

    /// Binds the list and follows the profile, for as long as the container lives; once, when the
    /// popup is made.
    void Setup();
    int GetNumberOfCellsThatCanFit() const;
    /// Enables the cover that swallows taps on the list.
    void BlockListScreen(bool state);
    /// Rebuilds the list from these icons and returns it to the top.
    void SetListContent(int nrOfCells, const DeckIcons& icons);

    const Ref<ScrollView>& listView() const { return _listView; }
    DeckListAdapter& adapter() const { return *_adapter; }
    const std::vector<DeckEntry>& contentList() const { return _contentList; }
    const Ref<GameObject>& blockScrollCollider() const { return _blockScrollCollider; }

protected:
    /// Refreshes the list from the profile's current state.
    void Rebuild(const DeckIcons& icons);
    virtual void Subscribe() = 0;
    virtual std::string TitleKey() const = 0;
    virtual Action<AncientUnitSelection> BuyAction() { return {}; }

    Ref<ScrollView> _listView;
    Ref<GameObject> _headerPrefab;
    Ref<DeckListCell> _listCellPrefab;
    Ref<DeckCell> _cellPrefab;
    Ref<GameObject> _blockScrollCollider;
    std::unique_ptr<DeckListAdapter> _adapter;
    std::vector<DeckEntry> _contentList;
};

struct GorathSelection;

/// The selected hero's units.
class UnitsSelectContainer : public DeckListContainer {
public:
    static void Describe(Fields<UnitsSelectContainer>& fields);
    void UpdateScrollData(const std::shared_ptr<GorathSelection>& selection);

private:
    void Subscribe() override;
    std::string TitleKey() const override { return "UNIT_SCREEN_STANDARD"; }
};

/// The selected hero's spells.
class SpellsSelectContainer : public DeckListContainer {
public:
    static void Describe(Fields<SpellsSelectContainer>& fields);
    void UpdateScrollData(const std::shared_ptr<GorathSelection>& selection);

private:
    void Subscribe() override;
    std::string TitleKey() const override { return "SPELL_SCREEN_STANDARD"; }
};

}  // namespace gorath
