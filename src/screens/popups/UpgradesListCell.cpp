/*
 * Fills one row from the cell object it is given. The number of priced tiers and the player's
 * current tier decide between three states, complete, locked and purchasable, and these choose the
 * value text, the locked label and whether prices are listed. A press on a price goes back through
 * the cell's own onPurchase.
 */
#include "screens/popups/UpgradesListCell.h"

#include <string>

#include "base/reflect/Fields.h"
#include "base/text/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/SpriteWidget.h"
#include "engine/widgets/Widget.h"
#include "foundation/text/Strings.h"
#include "gamedata/GameData.h"
#include "gamedata/GorathExtensions.h"
#include "gamedata/meta/EnumProperties.h"
#include "ui/framework/list/ScrollView.h"

namespace gorath {

void UpgradesListCell::Describe(Fields<UpgradesListCell>& fields) {
    fields.Base<Component>();
    fields.Add("buyBtn", &UpgradesListCell::buyBtn);
    fields.Add("icon", &UpgradesListCell::icon);
    fields.Add("nameLabel", &UpgradesListCell::nameLabel);
    fields.Add("valuesLabel", &UpgradesListCell::valuesLabel);
    fields.Add("lockedLabel", &UpgradesListCell::lockedLabel);
    fields.Add("tiers", &UpgradesListCell::tiers);
    fields.Add("tiersLabel", &UpgradesListCell::tiersLabel);
    fields.Add("prices", &UpgradesListCell::prices);
}
GORATH_REGISTER(UpgradesListCell);

void UpgradesListCell::Init(const ScrollView& list) {
    const Ref<Widget> row = gameObject()->GetComponent<Widget>();
    // Only the width follows the list's clip area; the height is kept, and without a widget or a
    // root panel the row keeps its size.
    if (row && list.rootPanel()) row->SetSize(list.rootPanel()->clipSize.x, row->height());
}

void UpgradesListCell::SetCell(const OverviewCellObject& cell) {
    const OverviewCellObject::Content& content = cell.content;
    const UpgradeablesConstantsProperties& kind = GorathExtensions::Properties(content.upgradeType);
    const GameData& design = *GameData::current();
    const int tierCount = static_cast<int>(kind.prices.size());
    const bool complete = content.current >= tierCount;
    // With 5 priced tiers, current 3 and MaxUnlockable 3, the row is locked, its bar stands at 0.6
    // and its label reads 3/5. At current 5 it is complete and never locked.
    const bool locked = !complete && content.current >= content.MaxUnlockable;

    if (content.upgradeIcon) icon->sprite = content.upgradeIcon;
    nameLabel->text = kind.localizedName();
    const int now = design.UpgradeEffectiveValue(content.upgradeType, content.current);
    valuesLabel->text =
        complete ? Format("{0} {1}", Strings::Get("MAX_UPGRADE"), now)
                 : Format("{0} {1}   {2} {3}", Strings::Get("CURRENTLY_UPGRADE"), now,
                          Strings::Get("NEXT_LEVEL_UPGRADE"),
                          design.UpgradeEffectiveValue(content.upgradeType, content.current + 1));
    // A kind without tiers counts as complete, so its bar is full, and the division by zero is
    // avoided.
    tiers->SetValue(tierCount == 0 ? 1 : static_cast<float>(content.current) / tierCount);
    tiersLabel->text = Format("{0}/{1}", content.current, tierCount);

    lockedLabel->gameObject()->SetActive(locked);
    lockedLabel->text = Format(Strings::Get("UPGRADE_NEXT_LEVEL"), content.levelUntilNextUpgrade);
    const PriceList none;
    // The price lookup is reached only below the tier count, so a complete row never asks for a
    // tier past the last.
    const PriceList& price = complete || locked ? none : kind.prices.at(content.current);
    // The cell is captured by value, so a later press does not depend on the caller's object still
    // existing.
    prices.Populate(price, [cell](GameCurrencyConstants currency, int amount) {
        if (cell.onPurchase) cell.onPurchase(currency, amount, cell.content.upgradeType);
    });
}

}  // namespace gorath
