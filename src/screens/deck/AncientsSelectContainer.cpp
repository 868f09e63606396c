/*
 * Runs the list of ancient units: it builds the rows, leads the player to a unit that can be
 * unlocked, and buys unlocks and upgrades. A change of the profile's ancient properties flows
 * through UpdateScrollData, SetListContent and BuildEntries, which also ties each row's buy button
 * to OnUpgradePressed. Much of the work finishes in later callbacks, so these hold a Ref to the
 * container and test it before use. The lead to a unit spans several such callbacks; they share
 * leadTurn and ledUnit, and HideNotificationsPopup ends whichever lead is under way.
 */
#include "screens/deck/AncientsSelectContainer.h"

#include <algorithm>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TouchArea.h"
#include "foundation/flow/Delay.h"
#include "foundation/text/Strings.h"
#include "screens/deck/DeckCells.h"
#include "screens/deck/DeckInfoCells.h"
#include "screens/deck/DeckListCell.h"
#include "screens/deck/DeckRules.h"
#include "screens/deck/DeckServices.h"
#include "screens/shop/cells/TextCellLists.h"
#include "ui/framework/assets/UIOrbIconController.h"
#include "ui/framework/assets/VAssetManager.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

// The header is held as its text cell, while the list wants the game object to copy, hence the
// step through gameObject().
const GameObject* AncientsSelectContainer::AncientsListAdapter::HeaderTemplate() const {
    return spellsHeader->gameObject().get();
}
const DeckListCell* AncientsSelectContainer::AncientsListAdapter::RowTemplate() const {
    return spellsListPrefab;
}
const DeckCell* AncientsSelectContainer::AncientsListAdapter::CellTemplate() const {
    return spellCellPrefab;
}

void AncientsSelectContainer::Describe(Fields<AncientsSelectContainer>& fields) {
    using C = AncientsSelectContainer;
    fields.Base<DeckListContainer>();
    fields.Add("_ancientsListView", &C::_ancientsListView);
    fields.Add("_ancientsListCell", &C::_ancientsListCell);
    fields.Add("_ancientCellPrefab", &C::_ancientCellPrefab);
    fields.Add("_ancientsHeader", &C::_ancientsHeader);
}
GORATH_REGISTER(AncientsSelectContainer);

const DeckCell* AncientsSelectContainer::CellPrefab() const {
    return _ancientCellPrefab.get();
}

// Hands over _contentList by reference along with plain pointers to the templates, which the Refs
// of this container hold.
std::unique_ptr<DeckListAdapter> AncientsSelectContainer::CreateAdapter() {
    return std::make_unique<AncientsListAdapter>(_contentList, _ancientsListView.get(),
                                                 _ancientsListCell.get(), _ancientCellPrefab.get(),
                                                 _ancientsHeader.get());
}

void AncientsSelectContainer::Subscribe() {
    deck::Profile().OnAncientPropertiesChanged.Connect(this,
                                                       &AncientsSelectContainer::UpdateScrollData);
}

void AncientsSelectContainer::UpdateScrollData(
    const OrderedMap<const AncientUnit*, AncientUnitSelection>& ancients) {
    // A rebuild replaces the rows, as when a reply of the service brings the player anew: what
    // the highlight has lifted goes back first, and the unit that it shows or is on its way to is
    // led to again in its new row.
    const std::shared_ptr<AncientUnit> led = ledUnit;
    // This call clears ledUnit, which is why it was copied first; in the other order there would
    // be no unit left to return to.
    HideNotificationsPopup();
    PrepareRefresh();
    std::vector<AncientUnitSelection> listed;
    for (const auto& [unit, selection] : ancients) listed.push_back(selection);
    SetListContent(_adapter->nrOfCells, listed);
    // The lead is taken up again only while the tab is visible, so a rebuild in the background
    // raises no blocker or highlight.
    if (led && gameObject()->activeInHierarchy()) LeadToUnlock(led);
}

// A missing source or icon still adds a null entry, so sprite i always belongs to ancient i.
// SetListContent relies on that match.
void AncientsSelectContainer::GetAncientsTextures(const std::vector<AncientUnitSelection>& ancients,
                                                  const Action<Sprites>& callback) {
    VAssetManager::GetAssets([&](VAssetManager& assets) {
        assets.GetAncientIconsAsync([&](UIOrbIconController* source) {
            Sprites sprites;
            for (const AncientUnitSelection& each : ancients)
                sprites.push_back(source ? source->GetSprite(each.unit->unitData->ID) : nullptr);
            SafeInvoke(callback, sprites);
        });
    });
}

void AncientsSelectContainer::SetListContent(int nrOfCells,
                                             const std::vector<AncientUnitSelection>& ancients) {
    _contentList.clear();
    // The callback owns a copy of the ancients, as the caller's vector is a local of
    // UpdateScrollData and may be gone when the sprites arrive.
    GetAncientsTextures(ancients, [self = Ref(this), ancients, nrOfCells](const Sprites& sprites) {
        if (!self) return;
        DeckIcons icons;
        for (std::size_t index = 0; index < ancients.size(); ++index) {
            const auto item = std::make_shared<AncientCellObject>();
            item->ancientUnitSelectionData = ancients[index];
            // at() throws if there are fewer sprites than ancients, rather than reading past the
            // end.
            item->AncientTexture = sprites.at(index);
            icons.push_back(item);
        }
        self->ShowIcons(nrOfCells, icons);
    });
}

std::vector<DeckEntry> AncientsSelectContainer::BuildEntries(const DeckIcons& icons, int nrOfCells,
                                                             const Action<bool>& block) {
    auto entries = deck::BuildEntries<AncientsHeader, AncientCellContainerObject>(
        Strings::Get("ANCIENT_SCREEN_STANDARD"), icons, nrOfCells, block);
    // One handler is shared by all rows; which unit is bought comes from the selection that the
    // info row passes in.
    const auto buy = [self = Ref(this)](const AncientUnitSelection& data) {
        if (self) self->OnUpgradePressed(data);
    };
    for (const DeckEntry& entry : entries) {
        // The header is an entry too; the cast yields null for it and it gets no handler.
        if (const auto row = std::dynamic_pointer_cast<AncientCellContainerObject>(entry))
            row->OnBuyUpgradeButtonClicked = buy;
    }
    return entries;
}

// The tab stays hidden until the tutorial is completed, even when asked to show. Hiding it also
// ends a running lead and takes the highlight down.
void AncientsSelectContainer::Show(bool setActive) {
    const bool shown = setActive && deck::Profile().Model->TutorialCompleted;
    gameObject()->SetActive(shown);
    if (!shown) return HideNotificationsPopup();
    const AncientUnitSelection* selection = nullptr;
    if (!deck::Tutorial().ShouldShowAncientUnlockNotification(selection) || !selection) return;
    // The unit's shared pointer is kept for the popup's callback instead of the selection pointer,
    // which belongs to the tutorial's answer and need not outlast it.
    const std::shared_ptr<AncientUnit> unit = selection->unit;
    deck::Popups().CreateAncientUnlockPopup(
        Strings::Get("UNLOCK_ANCIENT_HANDHOLDING_POPUP_TITLE"),
        Strings::Get("UNLOCK_ANCIENT_HANDHOLDING_POPUP_MESSAGE"),
        Strings::Get("UNLOCK_ANCIENT_HANDHOLDING_POPUP_OK_BUTTON"),
        [self = Ref(this), unit](const Action<>& close) {
            close();
            if (self) self->LeadToUnlock(unit);
        });
}

// Takes a new turn number and carries it through both waits. If this lead is turn 5 and something
// calls HideNotificationsPopup meanwhile, leadTurn becomes 6 and the later steps stop. An
// overtaken step leaves ledUnit alone, since it may already name the unit of a newer lead.
void AncientsSelectContainer::LeadToUnlock(const std::shared_ptr<AncientUnit>& unit) {
    const int turn = ++leadTurn;
    ledUnit = unit;
    deck::Popups().ActivateBlocker(true, false, false);
    OpenAncientElement(*unit, [self = Ref(this), unit, turn](AncientListCell* opened) {
        // The blocker comes down before the turn is checked, so that a lead that was overtaken
        // does not leave the screen blocked.
        deck::Popups().ActivateBlocker(false);
        // A rebuild or a purchase has ended this lead meanwhile.
        if (!self || self->leadTurn != turn) return;
        if (!opened) {
            self->ledUnit = nullptr;
            return;
        }
        // The row's icons settle on the next frame.
        ExtensionMethods::Delay(
            self.get(), Time::deltaTime(), [self, unit, turn, row = Ref(opened)] {
                if (!self || self->leadTurn != turn) return;
                // The tutorial is asked again because the player's state may have changed during
                // the waits; the units are compared by ID, not by pointer.
                const AncientUnitSelection* due = nullptr;
                // Closed, bought in the meantime, or another unit's turn: nothing is pointed at.
                if (!row || !self->gameObject()->activeInHierarchy() ||
                    !deck::Tutorial().ShouldShowAncientUnlockNotification(due) || !due ||
                    due->unit->unitData->ID != unit->unitData->ID) {
                    self->ledUnit = nullptr;
                    return;
                }
                self->HighlightChosenIcon(*row);
                // HighlightChosenIcon goes through HideNotificationsPopup, which has cleared
                // ledUnit, so it is set again here, and only if a highlight really came up.
                if (self->_notificationsPopupCloseFunc) self->ledUnit = unit;
            });
    });
}

// Does nothing when no active cell of the row holds a clicked item. Otherwise the info cell, if
// there is one, and the icon are lifted together.
void AncientsSelectContainer::HighlightChosenIcon(AncientListCell& row) {
    const auto chosen =
        std::ranges::find_if(row.currentAncientCells(), [](const Ref<DeckCell>& cell) {
            return cell->gameObject()->activeSelf() && cell->item() && cell->item()->Clicked;
        });
    if (chosen == row.currentAncientCells().end()) return;
    chosen->As<AncientCell>()->SetDisabledState(false);
    std::vector<Ref<Transform>> shown;
    if (row.ancientInfoCell()) shown.push_back(row.ancientInfoCell()->transform());
    shown.push_back((*chosen)->transform());
    // Closes an earlier highlight before its close function is overwritten below; otherwise its
    // widgets could no longer be put back. It also advances leadTurn, so callbacks still waiting
    // on an older turn stop.
    HideNotificationsPopup();
    _notificationsPopupCloseFunc = deck::Popups().CreateTutorialHighlightPopup(shown, {});
    // A tap on the lifted icon would fold its row away under the highlight, and with it the
    // button that the highlight leads to; the icon answers again once the highlight goes.
    heldTap = (*chosen)->expandButton;
    if (heldTap) heldTap->SetEnabled(false);
}

// May be called at any time, with or without a highlight. The turn always advances, which also
// stops a lead that has not yet reached its highlight.
void AncientsSelectContainer::HideNotificationsPopup() {
    ++leadTurn;
    ledUnit = nullptr;
    if (!_notificationsPopupCloseFunc) return;
    // The member is emptied before the close function runs, so a nested call finds nothing to
    // close. The function returns the lifted transforms; those that still exist get their touch
    // areas switched on again.
    for (const Ref<Transform>& shown : std::exchange(_notificationsPopupCloseFunc, {})()) {
        if (!shown) continue;
        if (const Ref<TouchArea> area = shown->gameObject()->GetComponent<TouchArea>())
            area->SetEnabled(true);
    }
    // Releases the button that HighlightChosenIcon held and forgets it in one step; the Ref is
    // null if the button has gone.
    if (const Ref<Button> tap = std::exchange(heldTap, nullptr)) tap->SetEnabled(true);
}

// Finds the row that holds the unit, scrolls to it, then selects the icon and opens the row after
// a short wait. A unit that is not in the list reports null at once, without scrolling.
void AncientsSelectContainer::OpenAncientElement(const AncientUnit& ancientUnit,
                                                 Action<AncientListCell*> done) {
    std::shared_ptr<AncientCellContainerObject> target;
    std::shared_ptr<DeckIcon> icon;
    int targetIndex = -1;
    // The test of target ends the outer loop as well, as the break below leaves only the inner
    // one. The index counts the header entries too, since the list view is addressed by position
    // in _contentList.
    for (int index = 0; index < std::ssize(_contentList) && !target; ++index) {
        const auto row = std::dynamic_pointer_cast<AncientCellContainerObject>(_contentList[index]);
        if (!row) continue;
        for (const auto& candidate : row->ancients)
            if (candidate->Id() == ancientUnit.unitData->ID) {
                target = row;
                icon = candidate;
                targetIndex = index;
                break;
            }
    }
    if (!target) return done(nullptr);
    _ancientsListView->SetSelection(targetIndex, ContainerPivot::Top, 0);
    // The icon and row are captured as shared pointers, so they outlive a rebuild during these 0.2
    // seconds. A rebuilt list holds new row objects, so looking for the same pointer tells whether
    // targetIndex still fits.
    ExtensionMethods::Delay(this, 0.2f, [self = Ref(this), target, icon, targetIndex, done] {
        // A row replaced meanwhile by a rebuild of the list is no longer shown.
        if (!self || std::ranges::find(self->_contentList, target) == self->_contentList.end())
            return done(nullptr);
        // The selection action is skipped if the icon is already the current one.
        if (target->currentAncientCellObject != icon) {
            target->SelectedAncientAction(icon);
            target->currentAncientCellObject = icon;
        }
        if (target->Expanded) return done(nullptr);
        self->adapter().CloseOtherExpanded(target, [self, targetIndex, done] {
            // The visible row is looked up only after the other rows have closed. It can be
            // missing, in which case the caller gets null.
            const ContainerPtr row = self ? self->_ancientsListView->FindRow(targetIndex) : nullptr;
            done(row ? row->tag.As<AncientListCell>().get() : nullptr);
        });
    });
}

void AncientsSelectContainer::OnUpgradePressed(const AncientUnitSelection& data) {
    // The highlight has led the player to the button. It goes now, so that what the purchase may
    // open (the offer of gold, a confirmation, a failure) is not held under its shade.
    HideNotificationsPopup();
    // Level 0 means the unit is still locked, so it goes straight to the purchase; from level 1
    // on, the upgrade popup comes first and supplies the celebrate callback.
    if (data.UpgradeLevel <= 0) return PurchaseAncientUpgrade(data);
    deck::Popups().CreateUpgradeAncientPopup(data,
                                             [self = Ref(this), data](const Action<>& celebrate) {
                                                 if (self)
                                                     self->PurchaseAncientUpgrade(data, celebrate);
                                             },
                                             {});
}

// The price is worked out once and passed to both the currency check and the confirmation, so the
// two steps show the same amount.
void AncientsSelectContainer::PurchaseAncientUpgrade(const AncientUnitSelection& data,
                                                     Action<> success) {
    const int price = deck::NextUpgradeGold(data);
    constexpr auto gold = GameCurrencyConstants::Gold;
    deck::Popups().ValidateIfNotEnoughCurrency(
        price, gold, [self = Ref(this), data, price, success](bool valid) {
            if (!self) return;
            // Runs whatever the check answered; the answer itself goes on to
            // ConfirmPurchaseWrapper, and Buy is reached only through its callback.
            SafeInvoke(self->OnCelebrationFlowCheck);
            const std::string product =
                Format(Strings::Get("PURCHASE_ANCIENT_UPGRADE_NOT_ENOUGH_COINS"),
                       data.unit->unitData->localizedName());
            deck::Popups().ConfirmPurchaseWrapper(valid, product, price, gold,
                                                  [self, data, success] {
                                                      if (self) self->Buy(data, success);
                                                  });
        });
}

// Blocks the screen until the service replies. The blocker is lifted before the result is
// examined, so a failed purchase frees the screen as well.
void AncientsSelectContainer::Buy(const AncientUnitSelection& data, const Action<>& success) {
    deck::Popups().ActivateBlocker(true, true, true);
    const Ref<AncientsSelectContainer> self(this);
    deck::Profile().PurchaseAncientUpgrade(
        data, [self, success](const DownloadResult& result, const auto&) {
            deck::Popups().ActivateBlocker(false);
            // A time-out or a lost connection is only reported: the service may have booked the
            // purchase, and the player sees the profile as it stands before buying again.
            result.Validate({.success = [self, success] {
                deck::Sounds().uiButtonMain.Play();
                // Only the steps on the container depend on it still existing; the sound and the
                // caller's success callback run even if the tab has been destroyed meanwhile.
                if (self) {
                    SafeInvoke(self->OnCelebrationFlowCheck);
                    self->HideNotificationsPopup();
                }
                SafeInvoke(success);
            }});
        });
}

}  // namespace gorath
