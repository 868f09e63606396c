/*
 * Fills one row of the upgrades list. Init fits the row to its list; SetCell then stores a copy of
 * the content, works out from the design prices, the tutorial and the unlock limit what the row
 * may offer, and sets the texts, the locked button, the price buttons and the badge. ShowValues
 * and FillTierBar read the stored copy, so it has to be in place before they run. The tier bar
 * draws on an adapter that is made anew at each fill, because an adapter keeps the numbers it was
 * built with.
 */
#include "screens/upgrades/UpgradesListCell.h"

#include <string>

#include "app/GameManager.h"
#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/Widget.h"
#include "foundation/lists/Container.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/meta/EnumProperties.h"
#include "screens/popups/UpgradeRules.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

namespace {

// Looked up at each call, so that a row filled later goes by the player's state at that time. The
// profile's model must exist by then.
const LocalPlayer& Player() {
    return *GameManager::PlayerProfile().Model;
}

/// What follows a value: health, mana, or a use or uses of a charge.
std::string UnitText(UpgradeablesConstants kind, int value) {
    switch (kind) {
        case UpgradeablesConstants::HitPoints: return Strings::Get("UPGRADES_LIST_HP");
        case UpgradeablesConstants::Mana: return Strings::Get("UPGRADES_LIST_MP");
        case UpgradeablesConstants::PowerChargeCapacity:
        case UpgradeablesConstants::ManaChargeCapacity: break;
    }
    // Just the two charge kinds get here. A value of 1 takes the singular text; 0 or 3 takes the
    // plural.
    return Strings::Get(value == 1 ? "UPGRADES_LIST_USE" : "UPGRADES_LIST_USES");
}

// Takes a reference to any widget type that has a game object, and skips an empty one.
void Show(const auto& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

// Leaves out _container, _scrollView and _gridAdapter, which Init and SetCell fill at run time.
void UpgradesListCell::Describe(Fields<UpgradesListCell>& fields) {
    using F = UpgradesListCell;
    fields.Base<Component>();
    fields.Add("_lblCurrent", &F::_lblCurrent);
    fields.Add("_lblCurrentValue", &F::_lblCurrentValue);
    fields.Add("_lblNext", &F::_lblNext);
    fields.Add("_lblNextValue", &F::_lblNextValue);
    fields.Add("_lblCurrentMax", &F::_lblCurrentMax);
    fields.Add("_lblCurrentValueMax", &F::_lblCurrentValueMax);
    fields.Add("_arrowSprite", &F::_arrowSprite);
    fields.Add("_orbSprite", &F::_orbSprite);
    fields.Add("_fillBackground", &F::_fillBackground);
    fields.Add("_widget", &F::_widget);
    fields.Add("_gridWidget", &F::_gridWidget);
    fields.Add("_gridBarCell", &F::_gridBarCell);
    fields.Add("_gridbarScrollView", &F::_gridbarScrollView);
    fields.Add("_lblName", &F::_lblName);
    fields.Add("_lblDescription", &F::_lblDescription);
    fields.Add("_lblLocked", &F::_lblLocked);
    fields.Add("_notificationBadge", &F::_notificationBadge);
    fields.Add("_purchaseButtonList", &F::_purchaseButtonList);
    fields.Add("_lockedButton", &F::_lockedButton);
    fields.Add("_buyBtn", &F::_buyBtn);
}
GORATH_REGISTER(UpgradesListCell);

std::shared_ptr<Container> UpgradesListCell::GridBarCellAdapter::GetContainer(
    std::shared_ptr<Container> container, int dataIndex, bool /*isMeasurePass*/) {
    // A container that comes back for reuse keeps its segment. Its share of the bar depends on
    // MaxElements alone, which stays the same for the adapter's whole life, so Init is needed just
    // once.
    if (!container) {
        container = std::make_shared<Container>(prefab.get());
        const Ref<GridBarCell> segment = container->model->GetComponent<GridBarCell>();
        segment->Init(*_widget, cellproperties.MaxElements);
        container->tag = segment;
    }
    // Runs for new and reused containers alike, since a reused one may have stood for another
    // index.
    container->tag.As<GridBarCell>()->SetCell(dataIndex, cellproperties);
    return container;
}

void UpgradesListCell::Init(ScrollView* scrollView) {
    _scrollView = scrollView;
    if (_widget && scrollView && scrollView->rootPanel()) {
        // The cast drops the fraction: a clip width of 639.7 gives 639. The width is set before
        // the anchors below are updated, so that they follow the new size.
        _widget->SetWidth(static_cast<int>(scrollView->rootPanel()->clipSize.x));
    }
    if (_fillBackground) _fillBackground->UpdateAnchors();
    if (const Ref<Panel> bar = _gridbarScrollView->rootPanel()) bar->UpdateAnchors();
}

void UpgradesListCell::SetCell(const OverviewCellObject& overviewContainer) {
    _container = overviewContainer;
    if (_fillBackground) _fillBackground->UpdateAnchors();
    const OverviewCellObject::Content& content = _container.content;
    const UpgradeablesConstants kind = content.upgradeType;
    const UpgradeablesConstantsProperties& properties = GorathExtensions::Properties(kind);
    const GameData& design = *GameData::current();
    const bool tutorialDone = Player().TutorialCompleted;
    // An upgrade without prices still counts as one tier, so a player at 0 is not taken to be
    // complete.
    const int tiers = std::max(1, static_cast<int>(properties.prices.size()));
    // More tiers than the design prices count as all of them.
    const bool complete = content.current >= tiers;

    // The value after the current tier is asked for even when the upgrade is complete; ShowValues
    // then hides it.
    ShowValues(complete, design.UpgradeEffectiveValue(kind, content.current),
               design.UpgradeEffectiveValue(kind, content.current + 1));

    if (content.upgradeIcon) _orbSprite->sprite = content.upgradeIcon;
    _lblName->text = tutorialDone ? properties.localizedName() : Strings::Get("UPGRADE_LOCKED");
    // Equality locks too: with 3 tiers unlockable, a player at 2 can go on and a player at 3
    // cannot.
    _lockedButton->SetActive(content.current >= content.MaxUnlockable);
    _lblDescription->text = tutorialDone ? properties.localizedDescription()
                                         : Strings::Get("UPGRADE_DESCRIPTION_TUTORIAL_LOCKED");
    // The text for the locked button. A complete upgrade says so whatever the unlock limit is;
    // otherwise a player at the limit reads how many levels are still to go.
    if (content.current < content.MaxUnlockable || complete) {
        _lblLocked->text = Strings::Get(complete ? "MAX_UPGRADE" : "UPGRADE_LOCKED");
    } else {
        _lblLocked->text =
            Format(Strings::Get("UPGRADE_NEXT_LEVEL"), content.levelUntilNextUpgrade);
    }

    const PriceList none;
    // Prices are keyed by the tier that the player has now, not the one being bought: at tier 2,
    // the entry under 2 pays for the step to 3.
    const auto tier = properties.prices.find(content.current);
    const bool buyable = content.current < content.MaxUnlockable && tutorialDone && !complete &&
                         tier != properties.prices.end();
    // The action holds its own copies of the callback and the kind, so a button does not depend on
    // what the row shows later. When nothing can be bought, the list is still populated, with the
    // default price list.
    _purchaseButtonList.Populate(
        buyable ? tier->second : none,
        [onPurchase = _container.onPurchase, kind](GameCurrencyConstants currency, int price) {
            if (onPurchase) onPurchase(currency, price, kind);
        });
    // The unlock limit is tested first, so affordability is not looked up for a locked row.
    Show(_notificationBadge,
         content.current < content.MaxUnlockable && CheckIfPlayerUpgradeAvailable(kind));
    FillTierBar(tiers);
}

// Both sets of labels get their texts, and then one set is shown: the Max pair for a complete
// upgrade, the current and next labels with the arrow for the others.
void UpgradesListCell::ShowValues(bool complete, int now, int next) {
    const UpgradeablesConstants kind = _container.content.upgradeType;
    _lblNext->text = Strings::Get("NEXT_LEVEL_UPGRADE");
    _lblCurrent->text = _lblCurrentMax->text = Strings::Get("CURRENTLY_UPGRADE");
    _lblCurrentValue->text = _lblCurrentValueMax->text = std::to_string(now) + UnitText(kind, now);
    _lblNextValue->text = std::to_string(next) + UnitText(kind, next);
    for (const Ref<Label>& label : {_lblCurrentMax, _lblCurrentValueMax}) Show(label, complete);
    for (const Ref<Label>& label : {_lblNext, _lblNextValue, _lblCurrent, _lblCurrentValue}) {
        Show(label, !complete);
    }
    Show(_arrowSprite, !complete);
}

// Each count is one higher than the tiers: with 5 tiers and the player at 2, the bar has 6
// segments, 3 of them full.
void UpgradesListCell::FillTierBar(int tiers) {
    const OverviewCellObject::Content& content = _container.content;
    if (const Ref<Panel> bar = _gridbarScrollView->rootPanel()) bar->UpdateAnchors();
    // The first segment stands for what the upgrade gives before any tier.
    _gridAdapter = std::make_unique<GridBarCellAdapter>(
        _gridBarCell.get(), _gridWidget.get(),
        GridBarCell::GridBarCellAdapterObject{.MaxElements = tiers + 1,
                                              .MaxUnlockable = content.MaxUnlockable + 1,
                                              .current = content.current + 1});
    // The assignment above has destroyed the former adapter, so the list must get the new one
    // before it asks for segments again.
    _gridbarScrollView->SetAdapter(_gridAdapter.get());
}

bool UpgradesListCell::CheckIfPlayerUpgradeAvailable(UpgradeablesConstants upgradeType) {
    return UpgradeRules::CanAffordAnUpgrade(Player(), upgradeType);
}

}  // namespace gorath
