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
class Sprite;
class Widget;
struct Gorath;

/// Hands the deck's header and icon rows to the list view, and keeps its selection and the row
/// that is open. The three lists' adapters derive from it and share its templates' names.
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
    /// Selects an icon, or deselects it when it is the selected one. Each list's adapter gives
    /// this toggle its own name (`SelectUnit`, `SelectSpell`, `SelectAncient`).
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

/// One tab of the deck: a list of icons in rows, rebuilt whole from the profile's events. The three
/// containers share this base, and with it one set of names for their list view and templates.
class DeckListContainer : public Component {
public:
    static void Describe(Fields<DeckListContainer>& fields);

    /// Binds the list and follows the profile, for as long as the container lives; once, when the
    /// popup is made.
    void Setup();
    int GetNumberOfCellsThatCanFit() const;
    /// Enables the cover that swallows taps on the list.
    void BlockListScreen(bool state);

    const Ref<ScrollView>& listView() const { return _listView; }
    DeckListAdapter& adapter() const { return *_adapter; }
    const std::vector<DeckEntry>& contentList() const { return _contentList; }
    const Ref<GameObject>& blockScrollCollider() const { return _blockScrollCollider; }

protected:
    using Sprites = std::vector<std::shared_ptr<Sprite>>;

    /// The first steps of every refresh: the panel's anchors, the cover, the icons to a row.
    void PrepareRefresh();
    /// Builds the rows from these icons, `nrOfCells` to a row, and returns the list to the top.
    void ShowIcons(int nrOfCells, const DeckIcons& icons);
    virtual std::unique_ptr<DeckListAdapter> CreateAdapter() = 0;
    virtual void Subscribe() = 0;
    /// The header and rows of this list's own kinds.
    virtual std::vector<DeckEntry> BuildEntries(const DeckIcons& icons, int nrOfCells,
                                                const Action<bool>& block) = 0;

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
    class UnitsListAdapter : public DeckListAdapter {
    public:
        using IUnitCellContainer = gorath::IUnitCellContainer;
        using UnitCellContainerObject = gorath::UnitCellContainerObject;
        using DeckListAdapter::DeckListAdapter;
        void SelectUnit(const std::shared_ptr<DeckIcon>& cell) { Select(cell); }
    };

    static void Describe(Fields<UnitsSelectContainer>& fields);
    void UpdateScrollData(const std::shared_ptr<GorathSelection>& selection);
    void SetListContent(int nrOfCells, const std::shared_ptr<GorathSelection>& selection);
    /// One icon for each of the hero's units, in their order; null for one the source lacks.
    static void GetUnitTextures(const Gorath& gorath, const Action<Sprites>& callback);

private:
    std::unique_ptr<DeckListAdapter> CreateAdapter() override;
    void Subscribe() override;
    std::vector<DeckEntry> BuildEntries(const DeckIcons& icons, int nrOfCells,
                                        const Action<bool>& block) override;
};

/// The selected hero's spells.
class SpellsSelectContainer : public DeckListContainer {
public:
    class SpellsListAdapter : public DeckListAdapter {
    public:
        using SpellCellContainerObject = gorath::SpellCellContainerObject;
        using DeckListAdapter::DeckListAdapter;
        void SelectSpell(const std::shared_ptr<DeckIcon>& cell) { Select(cell); }
    };

    static void Describe(Fields<SpellsSelectContainer>& fields);
    void UpdateScrollData(const std::shared_ptr<GorathSelection>& selection);
    void SetListContent(int nrOfCells, const std::shared_ptr<GorathSelection>& selection);
    /// One icon for each of the hero's spells, in their order; null for one the source lacks.
    static void GetSpellsTextures(const Gorath& gorath, const Action<Sprites>& callback);

private:
    std::unique_ptr<DeckListAdapter> CreateAdapter() override;
    void Subscribe() override;
    std::vector<DeckEntry> BuildEntries(const DeckIcons& icons, int nrOfCells,
                                        const Action<bool>& block) override;
};

}  // namespace gorath
