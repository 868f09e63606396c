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
class SpellCell;
class SpellListCell;
class TextCellSpellsList;
class TextCellUnitsList;
class UnitCell;
class UnitListCell;
class Label;
class ScrollView;
class Sprite;
class Widget;
struct Gorath;

/// Hands the deck's header and icon rows to the list view, and keeps its selection and the row
/// that is open. The three lists' adapters derive from it; each keeps its templates under its own
/// names, which the shared work reaches through the accessors below.
class DeckListAdapter : public ListAdapter<DeckEntry> {
public:
    DeckListAdapter(std::vector<DeckEntry>& list, ScrollView* view)
        : ListAdapter(list), scrollView(view) {}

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
    Ref<ScrollView> scrollView;
    std::shared_ptr<DeckIcon> SelectedCell;
    int nrOfCells = 1;

protected:
    virtual const GameObject* HeaderTemplate() const = 0;
    virtual const DeckListCell* RowTemplate() const = 0;
    virtual const DeckCell* CellTemplate() const = 0;
};

/// One tab of the deck: a list of icons in rows, rebuilt whole from the profile's events. The three
/// containers share this base for the work, and its cover, adapter and content; each keeps its
/// list view and templates under its own names, which the base reaches through the accessors.
class DeckListContainer : public Component {
public:
    static void Describe(Fields<DeckListContainer>& fields);

    /// Binds the list and follows the profile, for as long as the container lives; once, when the
    /// popup is made.
    void Setup();
    int GetNumberOfCellsThatCanFit() const;
    /// Enables the cover that swallows taps on the list.
    void BlockListScreen(bool state);

    const Ref<ScrollView>& listView() const { return ListView(); }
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
    virtual const Ref<ScrollView>& ListView() const = 0;
    /// The icon cell template, whose width sets the cells to a row.
    virtual const DeckCell* CellPrefab() const = 0;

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
        UnitsListAdapter(std::vector<DeckEntry>& list, ScrollView* view,
                         const UnitListCell* listPrefab, const TextCellUnitsList* header,
                         const UnitCell* cellPrefab)
            : DeckListAdapter(list, view),
              unitsListPrefab(listPrefab),
              unitsHeader(header),
              unitCellPrefab(cellPrefab) {}
        void SelectUnit(const std::shared_ptr<DeckIcon>& cell) { Select(cell); }

        const UnitListCell* unitsListPrefab;
        const TextCellUnitsList* unitsHeader;
        const UnitCell* unitCellPrefab;

    private:
        const GameObject* HeaderTemplate() const override;
        const DeckListCell* RowTemplate() const override;
        const DeckCell* CellTemplate() const override;
    };

    static void Describe(Fields<UnitsSelectContainer>& fields);
    void UpdateScrollData(const std::shared_ptr<GorathSelection>& selection);
    void SetListContent(int nrOfCells, const std::shared_ptr<GorathSelection>& selection);
    /// One icon for each of the hero's units, in their order; null for one the source lacks.
    static void GetUnitTextures(const Gorath& gorath, const Action<Sprites>& callback);

    Ref<ScrollView> _unitsListView;
    Ref<TextCellUnitsList> _texrCellUnitsListPRefab;
    Ref<UnitListCell> _unitListCellPrefab;
    Ref<UnitCell> _unitCellPrefab;

private:
    const Ref<ScrollView>& ListView() const override { return _unitsListView; }
    const DeckCell* CellPrefab() const override;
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
        SpellsListAdapter(std::vector<DeckEntry>& list, ScrollView* view,
                          const SpellListCell* listPrefab, const SpellCell* cellPrefab,
                          const TextCellSpellsList* header)
            : DeckListAdapter(list, view),
              spellsListPrefab(listPrefab),
              spellCellPrefab(cellPrefab),
              spellsHeader(header) {}
        void SelectSpell(const std::shared_ptr<DeckIcon>& cell) { Select(cell); }

        const SpellListCell* spellsListPrefab;
        const SpellCell* spellCellPrefab;
        const TextCellSpellsList* spellsHeader;

    private:
        const GameObject* HeaderTemplate() const override;
        const DeckListCell* RowTemplate() const override;
        const DeckCell* CellTemplate() const override;
    };

    static void Describe(Fields<SpellsSelectContainer>& fields);
    void UpdateScrollData(const std::shared_ptr<GorathSelection>& selection);
    void SetListContent(int nrOfCells, const std::shared_ptr<GorathSelection>& selection);
    /// One icon for each of the hero's spells, in their order; null for one the source lacks.
    static void GetSpellsTextures(const Gorath& gorath, const Action<Sprites>& callback);

    Ref<ScrollView> _spellsListView;
    Ref<SpellListCell> _spellListCell;
    Ref<SpellCell> _spellCellPrefab;
    Ref<TextCellSpellsList> spellsHeader;

private:
    const Ref<ScrollView>& ListView() const override { return _spellsListView; }
    const DeckCell* CellPrefab() const override;
    std::unique_ptr<DeckListAdapter> CreateAdapter() override;
    void Subscribe() override;
    std::vector<DeckEntry> BuildEntries(const DeckIcons& icons, int nrOfCells,
                                        const Action<bool>& block) override;
};

}  // namespace gorath
