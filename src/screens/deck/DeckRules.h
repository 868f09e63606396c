#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "base/math/Vector3.h"
#include "screens/deck/DeckItems.h"

namespace gorath {

/// The arithmetic of the deck lists, apart from any widget.
namespace deck {

/// Icons side by side in a panel that wide: at least one.
int CellsThatFit(float panelWidth, float cellWidth);
/// Where icon `index` of `max` sits in a row, with equal gaps round them and the row's centre at 0.
Vector3 CellPosition(int index, int max, float rowWidth, float cellWidth);

/// A header, then the icons `perRow` at a time; the last row may be short.
template <std::derived_from<DeckHeader> Header, std::derived_from<DeckRowObject> Row>
std::vector<DeckEntry> BuildEntries(const std::string& title, const DeckIcons& icons, int perRow,
                                    const Action<bool>& block) {
    const auto header = std::make_shared<Header>();
    header->TypeText = title;
    std::vector<DeckEntry> entries{header};
    perRow = std::max(perRow, 1);
    for (std::size_t start = 0; start < icons.size(); start += perRow) {
        const auto row = std::make_shared<Row>();
        const auto end = std::min(icons.size(), start + perRow);
        row->Icons().assign(icons.begin() + static_cast<std::ptrdiff_t>(start),
                            icons.begin() + static_cast<std::ptrdiff_t>(end));
        row->blockScreenAction = block;
        entries.push_back(row);
    }
    return entries;
}

/// A number as players read it: up to seven digits, without trailing zeros.
std::string StatText(float value);

/// The ancient unit has had all its upgrades.
bool IsAtMaximum(const AncientUnitSelection& selection);
/// The upgrade that leads on from the current level; null at the maximum.
const AncientProperties::AncientUpgrade* NextUpgrade(const AncientUnitSelection& selection);
/// Its gold price, 0 when it has none.
int NextUpgradeGold(const AncientUnitSelection& selection);
/// Enough tokens for the next upgrade; false at the maximum.
bool HasEnoughTokens(const AncientUnitSelection& selection);

/// How an ancient unit's tokens stand against its next upgrade.
struct TokenBar {
    float fill = 1;
    /// Empty at the maximum level, where the counter is hidden.
    std::string counter;
    /// Drawn in the colour of a bar that has enough.
    bool full = true;
};
TokenBar TokenBarFor(const AncientUnitSelection& selection);

}  // namespace deck
}  // namespace gorath
