/*
 * Fills the deck's unit and spell tabs with a header and rows of icons, and tracks the selected
 * icon and the open row. A profile event reaches a tab's UpdateScrollData, which works out the
 * icons per row, empties the content and asks for sprites; the sprite callback builds the icon
 * items, and ShowIcons turns them into entries and scrolls to the top. The adapter turns those
 * entries into containers for the list view and wires each row back to its own selection and
 * expansion handling. Setup has to run before UpdateScrollData, because a refresh writes to the
 * adapter.
 */
#include "screens/deck/DeckListContainer.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "foundation/text/Strings.h"
#include "gamedata/heroes/GorathSelection.h"
#include "screens/deck/DeckCells.h"
#include "screens/deck/DeckListCell.h"
#include "screens/deck/DeckRules.h"
#include "screens/deck/DeckServices.h"
#include "screens/shop/cells/TextCellLists.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

// The kind is found by casting, so a null entry matches neither cast and gives -1, as an index
// outside the list does. GetContainer sorts entries by the same two types, so the two methods must
// stay in step.
int DeckListAdapter::GetModelType(int index) const {
    if (index < 0 || index >= GetCount()) return -1;
    const IUnitCellContainer* item = GetItem(index).get();
    if (dynamic_cast<const DeckHeader*>(item)) return 0;
    if (dynamic_cast<const DeckRowObject*>(item)) return 1;
    return -1;
}

// Builds a container on first use and otherwise rebinds the one passed in. A reused container must
// have been built for the same kind of entry, since its tag is read as that kind's view. An index
// out of range, or an entry of neither kind, hands the argument back unchanged, which may be null.
ContainerPtr DeckListAdapter::GetContainer(ContainerPtr container, int dataIndex, bool) {
    if (dataIndex < 0 || dataIndex >= GetCount()) return container;
    const DeckEntry& item = GetItem(dataIndex);
    if (const auto header = std::dynamic_pointer_cast<DeckHeader>(item)) {
        if (!container) {
            container = std::make_shared<Container>(HeaderTemplate());
            const Ref<TextCellListTitle> cell = container->model->GetComponent<TextCellListTitle>();
            cell->Init(scrollView.get());
            container->tag = cell;
        }
        container->tag.As<TextCellListTitle>()->SetCell(*header);
        return container;
    }
    const auto row = std::dynamic_pointer_cast<DeckRowObject>(item);
    if (!row) return container;
    if (!container) {
        container = std::make_shared<Container>(RowTemplate()->gameObject().get());
        const Ref<DeckListCell> view = container->model->GetComponent<DeckListCell>();
        // Init has to come before the first SetCell, and runs just on creation. The view is kept
        // in the tag so that later binds need no component lookup.
        view->Init(scrollView.get(), CellTemplate(), nrOfCells);
        container->tag = view;
        container->Measure(false);
    }
    row->ExpandAndCloseAllOtherAction = [this](std::shared_ptr<DeckRowObject> target) {
        CloseOtherExpanded(target);
    };
    // Clearing first leaves one handler however often the row is bound. With two, a single tap
    // would call Select twice, selecting the icon and at once deselecting it.
    row->SelectedAction().Clear();
    row->SelectedAction().Connect(this,
                                  [this](const std::shared_ptr<DeckIcon>& icon) { Select(icon); });
    row->Index = dataIndex;
    container->isMeasured = container->tag.As<DeckListCell>()->SetCell(row);
    return container;
}

// The old selection is cleared before the test for the same icon, so both cases share that step.
// Tapping A and then B leaves A unclicked and B selected; tapping B again unclicks it and leaves
// SelectedCell null. RefreshAction runs after Clicked changes, so its listeners read the new
// value.
void DeckListAdapter::Select(const std::shared_ptr<DeckIcon>& cell) {
    const std::shared_ptr<DeckIcon> previous = SelectedCell;
    if (previous) {
        previous->Clicked = false;
        previous->RefreshAction();
    }
    if (cell == previous) {
        SelectedCell = nullptr;
        return;
    }
    cell->Clicked = true;
    cell->RefreshAction();
    SelectedCell = cell;
}

// Closes the recorded rows one at a time, resuming from each row's completion callback, so that
// obj waits for the others. If A is open and B is tapped, A is popped and its ExpandAction
// started; when that reports done, the second call finds the list empty, records B and runs B's
// action. If A itself is tapped, the loop stops at once, and A, being expanded, is not recorded
// again.
void DeckListAdapter::CloseOtherExpanded(const std::shared_ptr<DeckRowObject>& obj, Action<> done) {
    while (!expandedObjects.empty() && expandedObjects.front() != obj) {
        const std::shared_ptr<DeckRowObject> other = expandedObjects.front();
        // Popped before its action starts, so that the resumed call does not meet this row again
        // and run its action a second time.
        expandedObjects.pop_front();
        if (!other->Expanded) continue;
        if (!other->ExpandAction) {
            other->Expanded = false;
            continue;
        }
        // Closing may finish after the adapter is gone, so the callback tests this reference
        // before going on. In that case the chain ends there and done is not called.
        const Ref<DeckListAdapter> alive(this);
        other->ExpandAction(other, [this, alive, obj, done] {
            if (alive) CloseOtherExpanded(obj, done);
        });
        return;
    }
    expandedObjects.clear();
    // Expanded still holds the state from before the toggle: false means the row is about to open
    // and has to be remembered.
    if (!obj->Expanded) expandedObjects.push_back(obj);
    // A row that is not laid out has nothing to animate, and is done at once.
    if (obj->ExpandAction) {
        obj->ExpandAction(obj, std::move(done));
    } else {
        SafeInvoke(done);
    }
}

void DeckListContainer::Describe(Fields<DeckListContainer>& fields) {
    using C = DeckListContainer;
    fields.Base<Component>();
    fields.Add("_blockScrollCollider", &C::_blockScrollCollider);
}

// The adapter doubles as the mark that setup has run, so a second call returns before it could
// subscribe twice. Subscribing comes last, once the adapter that a refresh needs exists.
void DeckListContainer::Setup() {
    if (_adapter) return;
    if (const Ref<Panel> root = ListView()->rootPanel()) root->UpdateAnchors();
    _adapter = CreateAdapter();
    ListView()->SetAdapter(_adapter.get());
    Subscribe();
}

// Reads the root panel's clip width, which is why PrepareRefresh updates the anchors before
// calling this. The list view must have a root panel.
int DeckListContainer::GetNumberOfCellsThatCanFit() const {
    return deck::CellsThatFit(ListView()->rootPanel()->clipSize.x,
                              static_cast<float>(CellPrefab()->widget->width()));
}

void DeckListContainer::BlockListScreen(bool state) {
    if (_blockScrollCollider) _blockScrollCollider->SetActive(state);
}

// The cover is lowered because the rows that can raise it are about to be replaced, and one
// dropped halfway might not lower it itself.
void DeckListContainer::PrepareRefresh() {
    if (const Ref<Panel> root = ListView()->rootPanel()) root->UpdateAnchors();
    BlockListScreen(false);
    _adapter->nrOfCells = GetNumberOfCellsThatCanFit();
}

// The callback given to the rows holds a Ref, so a call that arrives after the container is gone
// does nothing. The content is replaced before the scroll position is set, so that the list view
// works from the new entries.
void DeckListContainer::ShowIcons(int nrOfCells, const DeckIcons& icons) {
    const Ref<DeckListContainer> self(this);
    const auto block = [self](bool state) {
        if (self) self->BlockListScreen(state);
    };
    _contentList = BuildEntries(icons, nrOfCells, block);
    ListView()->SetSelection(0, ContainerPivot::Top, 0);
}

namespace {

/// One icon from the source for each of these, in their order.
template <class Orb>
std::vector<std::shared_ptr<Sprite>> SpritesOf(const std::vector<std::shared_ptr<Orb>>& orbs,
                                               const UIOrbIconController* source) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    // An entry is pushed for each orb even without a source, which keeps positions aligned with
    // the orbs. Three orbs and a null source give three nulls, so sprites.at(index) in the callers
    // stays in range.
    for (const auto& orb : orbs) sprites.push_back(source ? source->GetSprite(orb->ID) : nullptr);
    return sprites;
}

}  // namespace

const GameObject* UnitsSelectContainer::UnitsListAdapter::HeaderTemplate() const {
    return unitsHeader->gameObject().get();
}
const DeckListCell* UnitsSelectContainer::UnitsListAdapter::RowTemplate() const {
    return unitsListPrefab;
}
const DeckCell* UnitsSelectContainer::UnitsListAdapter::CellTemplate() const {
    return unitCellPrefab;
}

void UnitsSelectContainer::Describe(Fields<UnitsSelectContainer>& fields) {
    using C = UnitsSelectContainer;
    fields.Base<DeckListContainer>();
    fields.Add("_unitsListView", &C::_unitsListView);
    // The quoted text is the key, separate from the member's name, so renaming the member alone
    // leaves the key as it was.
    fields.Add("_texrCellUnitsListPRefab", &C::_texrCellUnitsListPRefab);
    fields.Add("_unitListCellPrefab", &C::_unitListCellPrefab);
    fields.Add("_unitCellPrefab", &C::_unitCellPrefab);
}
GORATH_REGISTER(UnitsSelectContainer);

const DeckCell* UnitsSelectContainer::CellPrefab() const {
    return _unitCellPrefab.get();
}

// The adapter keeps plain pointers to the templates, which therefore have to outlive it.
std::unique_ptr<DeckListAdapter> UnitsSelectContainer::CreateAdapter() {
    return std::make_unique<UnitsListAdapter>(
        _contentList, _unitsListView.get(), _unitListCellPrefab.get(),
        _texrCellUnitsListPRefab.get(), _unitCellPrefab.get());
}

void UnitsSelectContainer::Subscribe() {
    deck::Profile().OnGorathSelectionChanged.Connect(this, &UnitsSelectContainer::UpdateScrollData);
}

void UnitsSelectContainer::UpdateScrollData(const std::shared_ptr<GorathSelection>& selection) {
    // Has to come first, as it sets the nrOfCells read by the next call. The same number then
    // serves new row views and the entries built for them.
    PrepareRefresh();
    SetListContent(_adapter->nrOfCells, selection);
}

void UnitsSelectContainer::GetUnitTextures(const Gorath& gorath, const Action<Sprites>& callback) {
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        assets.GetGorathUnitsIconsAsync(*gorath.gorathData, [&](UIOrbIconController* source) {
            SafeInvoke(callback, SpritesOf(gorath.units, source));
        });
    });
}

// The list is emptied at once and stays so until the sprites arrive. The callback holds the hero
// itself, so a selection change in the meantime cannot pair these sprites with another hero's
// units.
void UnitsSelectContainer::SetListContent(int nrOfCells,
                                          const std::shared_ptr<GorathSelection>& selection) {
    _contentList.clear();
    const std::shared_ptr<const Gorath> hero = selection->Gorath;
    GetUnitTextures(*hero, [self = Ref(this), hero, nrOfCells](const Sprites& sprites) {
        if (!self) return;
        const TutorialManager& tutorial = deck::Tutorial();
        DeckIcons icons;
        for (std::size_t index = 0; index < hero->units.size(); ++index) {
            const auto item = std::make_shared<UnitCellObject>();
            item->unitData = hero->units[index];
            item->unlocked = tutorial.IsUnitUnlocked(item->Id());
            item->isNewInTheList = tutorial.IsUnitNew(item->Id());
            item->unitTexture = sprites.at(index);
            icons.push_back(item);
        }
        self->ShowIcons(nrOfCells, icons);
    });
}

std::vector<DeckEntry> UnitsSelectContainer::BuildEntries(const DeckIcons& icons, int nrOfCells,
                                                          const Action<bool>& block) {
    return deck::BuildEntries<UnitsHeader, UnitCellContainerObject>(
        Strings::Get("UNIT_SCREEN_STANDARD"), icons, nrOfCells, block);
}

const GameObject* SpellsSelectContainer::SpellsListAdapter::HeaderTemplate() const {
    return spellsHeader->gameObject().get();
}
const DeckListCell* SpellsSelectContainer::SpellsListAdapter::RowTemplate() const {
    return spellsListPrefab;
}
const DeckCell* SpellsSelectContainer::SpellsListAdapter::CellTemplate() const {
    return spellCellPrefab;
}

void SpellsSelectContainer::Describe(Fields<SpellsSelectContainer>& fields) {
    using C = SpellsSelectContainer;
    fields.Base<DeckListContainer>();
    fields.Add("_spellsListView", &C::_spellsListView);
    fields.Add("_spellListCell", &C::_spellListCell);
    fields.Add("_spellCellPrefab", &C::_spellCellPrefab);
    fields.Add("spellsHeader", &C::spellsHeader);
}
GORATH_REGISTER(SpellsSelectContainer);

const DeckCell* SpellsSelectContainer::CellPrefab() const {
    return _spellCellPrefab.get();
}

// The cell template comes before the header here, whereas the units' adapter takes the header
// first.
std::unique_ptr<DeckListAdapter> SpellsSelectContainer::CreateAdapter() {
    return std::make_unique<SpellsListAdapter>(_contentList, _spellsListView.get(),
                                               _spellListCell.get(), _spellCellPrefab.get(),
                                               spellsHeader.get());
}

void SpellsSelectContainer::Subscribe() {
    deck::Profile().OnGorathSelectionChanged.Connect(this,
                                                     &SpellsSelectContainer::UpdateScrollData);
}

void SpellsSelectContainer::UpdateScrollData(const std::shared_ptr<GorathSelection>& selection) {
    PrepareRefresh();
    SetListContent(_adapter->nrOfCells, selection);
}

void SpellsSelectContainer::GetSpellsTextures(const Gorath& gorath,
                                              const Action<Sprites>& callback) {
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        // Unlike the units' icons, these are requested without the hero's data; the hero decides
        // which sprites are picked, by spell ID.
        assets.GetSpellIconsAsync([&](UIOrbIconController* source) {
            SafeInvoke(callback, SpritesOf(gorath.spells, source));
        });
    });
}

// Takes the same steps as the units' version with the spell types, so a change to the shared
// sequence belongs in both.
void SpellsSelectContainer::SetListContent(int nrOfCells,
                                           const std::shared_ptr<GorathSelection>& selection) {
    _contentList.clear();
    const std::shared_ptr<const Gorath> hero = selection->Gorath;
    GetSpellsTextures(*hero, [self = Ref(this), hero, nrOfCells](const Sprites& sprites) {
        if (!self) return;
        const TutorialManager& tutorial = deck::Tutorial();
        DeckIcons icons;
        for (std::size_t index = 0; index < hero->spells.size(); ++index) {
            const auto item = std::make_shared<SpellCellObject>();
            item->spellData = hero->spells[index];
            item->unlocked = tutorial.IsSpellUnlocked(item->Id());
            item->isNewInTheList = tutorial.IsSpellNew(item->Id());
            item->spellTexture = sprites.at(index);
            icons.push_back(item);
        }
        self->ShowIcons(nrOfCells, icons);
    });
}

std::vector<DeckEntry> SpellsSelectContainer::BuildEntries(const DeckIcons& icons, int nrOfCells,
                                                           const Action<bool>& block) {
    return deck::BuildEntries<SpellsHeader, SpellCellContainerObject>(
        Strings::Get("SPELL_SCREEN_STANDARD"), icons, nrOfCells, block);
}

}  // namespace gorath
