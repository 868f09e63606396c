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

int DeckListAdapter::GetModelType(int index) const {
    if (index < 0 || index >= GetCount()) return -1;
    const IUnitCellContainer* item = GetItem(index).get();
    if (dynamic_cast<const DeckHeader*>(item)) return 0;
    if (dynamic_cast<const DeckRowObject*>(item)) return 1;
    return -1;
}

ContainerPtr DeckListAdapter::GetContainer(ContainerPtr container, int dataIndex, bool) {
    if (dataIndex < 0 || dataIndex >= GetCount()) return container;
    const DeckEntry& item = GetItem(dataIndex);
    if (const auto header = std::dynamic_pointer_cast<DeckHeader>(item)) {
        if (!container) {
            container = std::make_shared<Container>(headerPrefab);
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
        container = std::make_shared<Container>(listPrefab->gameObject().get());
        const Ref<DeckListCell> view = container->model->GetComponent<DeckListCell>();
        view->Init(scrollView.get(), cellPrefab, nrOfCells);
        container->tag = view;
        container->Measure(false);
    }
    row->ExpandAndCloseAllOtherAction = [this](std::shared_ptr<DeckRowObject> target) {
        CloseOtherExpanded(target);
    };
    row->SelectedAction.Clear();
    row->SelectedAction.Connect(this,
                                [this](const std::shared_ptr<DeckIcon>& icon) { Select(icon); });
    row->Index = dataIndex;
    container->isMeasured = container->tag.As<DeckListCell>()->SetCell(row);
    return container;
}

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

void DeckListAdapter::CloseOtherExpanded(const std::shared_ptr<DeckRowObject>& obj, Action<> done) {
    while (!expandedObjects.empty() && expandedObjects.front() != obj) {
        const std::shared_ptr<DeckRowObject> other = expandedObjects.front();
        expandedObjects.pop_front();
        if (!other->Expanded) continue;
        if (!other->ExpandAction) {
            other->Expanded = false;
            continue;
        }
        const Ref<DeckListAdapter> alive(this);
        other->ExpandAction(other, [this, alive, obj, done] {
            if (alive) CloseOtherExpanded(obj, done);
        });
        return;
    }
    expandedObjects.clear();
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
    fields.Add("listView", &C::_listView);
    fields.Add("headerPrefab", &C::_headerPrefab);
    fields.Add("listCellPrefab", &C::_listCellPrefab);
    fields.Add("cellPrefab", &C::_cellPrefab);
    fields.Add("blockScrollCollider", &C::_blockScrollCollider);
}

void DeckListContainer::Setup() {
    if (_adapter) return;
    _adapter = std::make_unique<DeckListAdapter>(_contentList, _listView.get(), _headerPrefab.get(),
                                                 _listCellPrefab.get(), _cellPrefab.get());
    _listView->SetAdapter(_adapter.get());
    Subscribe();
}

int DeckListContainer::GetNumberOfCellsThatCanFit() const {
    return deck::CellsThatFit(_listView->rootPanel()->clipSize.x,
                              static_cast<float>(_cellPrefab->widget->width()));
}

void DeckListContainer::BlockListScreen(bool state) {
    if (_blockScrollCollider) _blockScrollCollider->SetActive(state);
}

void DeckListContainer::Rebuild(const DeckIcons& icons) {
    BlockListScreen(false);
    _adapter->nrOfCells = GetNumberOfCellsThatCanFit();
    SetListContent(_adapter->nrOfCells, icons);
}

void DeckListContainer::SetListContent(int nrOfCells, const DeckIcons& icons) {
    _contentList.clear();
    const Ref<DeckListContainer> self(this);
    const auto block = [self](bool state) {
        if (self) self->BlockListScreen(state);
    };
    _contentList =
        deck::BuildEntries(Strings::Get(TitleKey()), icons, nrOfCells, block, BuyAction());
    _listView->SetSelection(0, ContainerPivot::Top, 0);
}

namespace {

/// The icons of a hero's units or spells, from one icon source.
template <class Item, class Data>
DeckIcons OrbIcons(const std::vector<std::shared_ptr<Data>>& orbs,
                   const std::function<void(VAssetManager&, Action<UIOrbIconController*>)>& request,
                   bool (TutorialManager::*unlocked)(int) const,
                   bool (TutorialManager::*isNew)(int) const) {
    const TutorialManager& tutorial = deck::Tutorial();
    DeckIcons icons;
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        request(assets, [&](UIOrbIconController* source) {
            for (const auto& orb : orbs) {
                const auto item = std::make_shared<Item>();
                if constexpr (std::is_same_v<Item, UnitCellObject>)
                    item->unitData = orb;
                else
                    item->spellData = orb;
                item->unlocked = (tutorial.*unlocked)(orb->ID);
                item->isNewInTheList = (tutorial.*isNew)(orb->ID);
                item->texture = source ? source->GetSprite(orb->ID) : nullptr;
                icons.push_back(item);
            }
        });
    });
    return icons;
}

}  // namespace

void UnitsSelectContainer::Describe(Fields<UnitsSelectContainer>& fields) {
    fields.Base<DeckListContainer>();
}
GORATH_REGISTER(UnitsSelectContainer);

void UnitsSelectContainer::Subscribe() {
    deck::Profile().OnGorathSelectionChanged.Connect(this, &UnitsSelectContainer::UpdateScrollData);
}

void UnitsSelectContainer::UpdateScrollData(const std::shared_ptr<GorathSelection>& selection) {
    const Gorath& hero = *selection->Gorath;
    const auto request = [&hero](VAssetManager& assets, Action<UIOrbIconController*> done) {
        assets.GetGorathUnitsIconsAsync(*hero.gorathData, std::move(done));
    };
    Rebuild(OrbIcons<UnitCellObject>(hero.units, request, &TutorialManager::IsUnitUnlocked,
                                     &TutorialManager::IsUnitNew));
}

void SpellsSelectContainer::Describe(Fields<SpellsSelectContainer>& fields) {
    fields.Base<DeckListContainer>();
}
GORATH_REGISTER(SpellsSelectContainer);

void SpellsSelectContainer::Subscribe() {
    deck::Profile().OnGorathSelectionChanged.Connect(this,
                                                     &SpellsSelectContainer::UpdateScrollData);
}

void SpellsSelectContainer::UpdateScrollData(const std::shared_ptr<GorathSelection>& selection) {
    const auto request = [](VAssetManager& assets, Action<UIOrbIconController*> done) {
        assets.GetSpellIconsAsync(std::move(done));
    };
    Rebuild(OrbIcons<SpellCellObject>(selection->Gorath->spells, request,
                                      &TutorialManager::IsSpellUnlocked,
                                      &TutorialManager::IsSpellNew));
}

}  // namespace gorath
