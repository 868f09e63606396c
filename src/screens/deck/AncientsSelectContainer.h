#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "screens/deck/DeckListContainer.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

class AncientCell;
class AncientListCell;
class Button;
class TextCellAncientsList;
struct AncientUnit;

/// The ancients tab: every ancient unit of the player, where they are unlocked and upgraded.
class AncientsSelectContainer : public DeckListContainer {
public:
    /// Its templates go by the spell adapter's names, though they hold the ancient ones.
    class AncientsListAdapter : public DeckListAdapter {
    public:
        using AncientCellContainerObject = gorath::AncientCellContainerObject;
        AncientsListAdapter(std::vector<DeckEntry>& list, ScrollView* view,
                            const AncientListCell* listPrefab, const AncientCell* cellPrefab,
                            const TextCellAncientsList* header)
            : DeckListAdapter(list, view),
              spellsListPrefab(listPrefab),
              spellCellPrefab(cellPrefab),
              spellsHeader(header) {}
        void SelectAncient(const std::shared_ptr<DeckIcon>& cell) { Select(cell); }

        const AncientListCell* spellsListPrefab;
        const AncientCell* spellCellPrefab;
        const TextCellAncientsList* spellsHeader;

    private:
        const GameObject* HeaderTemplate() const override;
        const DeckListCell* RowTemplate() const override;
        const DeckCell* CellTemplate() const override;
    };

    static void Describe(Fields<AncientsSelectContainer>& fields);

    void UpdateScrollData(const OrderedMap<const AncientUnit*, AncientUnitSelection>& ancients);
    void SetListContent(int nrOfCells, const std::vector<AncientUnitSelection>& ancients);
    /// One icon for each of these, in their order; null for one the source lacks.
    static void GetAncientsTextures(const std::vector<AncientUnitSelection>& ancients,
                                    const Action<Sprites>& callback);
    /// The tab's view action: shown only after the tutorial, with the unlock notice when one is
    /// due.
    void Show(bool setActive);
    void HideNotificationsPopup();
    /// Scrolls to the unit's row, selects the unit and opens its info row; `done` gets the row.
    void OpenAncientElement(const AncientUnit& ancientUnit, Action<AncientListCell*> done);
    /// The info row's button: an unlock buys at once, an upgrade opens the upgrade popup.
    void OnUpgradePressed(const AncientUnitSelection& data);
    /// Buys the next upgrade through the currency check; `success` runs after the service agrees.
    void PurchaseAncientUpgrade(const AncientUnitSelection& data, Action<> success = {});

    Ref<ScrollView> _ancientsListView;
    Ref<AncientListCell> _ancientsListCell;
    Ref<AncientCell> _ancientCellPrefab;
    Ref<TextCellAncientsList> _ancientsHeader;
    /// The main menu's celebration of pending rewards, given at each opening of the popup.
    Action<> OnCelebrationFlowCheck;

private:
    const Ref<ScrollView>& ListView() const override { return _ancientsListView; }
    const DeckCell* CellPrefab() const override;
    std::unique_ptr<DeckListAdapter> CreateAdapter() override;
    void Subscribe() override;
    std::vector<DeckEntry> BuildEntries(const DeckIcons& icons, int nrOfCells,
                                        const Action<bool>& block) override;
    void Buy(const AncientUnitSelection& data, const Action<>& success);
    /// Opens the unit's row behind a bare blocker and lifts it above the tutorial's highlight,
    /// for as long as the unlock notice stands for that unit.
    void LeadToUnlock(const std::shared_ptr<AncientUnit>& unit);
    /// Lifts the row's chosen icon and its info above the tutorial's highlight.
    void HighlightChosenIcon(AncientListCell& row);

    /// Puts back what the unlock notice singled out.
    std::function<std::vector<Ref<Transform>>()> _notificationsPopupCloseFunc;
    /// The unit that the highlight shows, or is on its way to.
    std::shared_ptr<AncientUnit> ledUnit;
    /// Counts the leads and their ends, so that one overtaken by another stops.
    int leadTurn = 0;
    /// The lifted icon's own button, held while the highlight is up.
    Ref<Button> heldTap;
};

}  // namespace gorath
