/*
 * Works out the numbers that the deck's lists and upgrade views show: how icons are spaced in a
 * row, and what an ancient unit's next upgrade costs. The functions keep no state. The price,
 * token check and token bar all go through NextUpgrade, so its null result at the top level
 * decides what each falls back to.
 */
#include "screens/deck/DeckRules.h"

#include <algorithm>
#include <cmath>

#include "base/text/Format.h"

namespace gorath::deck {

int CellsThatFit(float panelWidth, float cellWidth) {
    if (cellWidth <= 0 || panelWidth <= cellWidth) return 1;
    return static_cast<int>(std::floor(panelWidth / cellWidth));
}

// With 3 cells of 100 in a row of 400, the gap is (400 - 300) / 4 = 25 and the centres fall at
// -125, 0 and 125. An index past the last cell lands on the centre.
Vector3 CellPosition(int index, int max, float rowWidth, float cellWidth) {
    if (index > max - 1) return {0, 0, 0};
    const auto i = static_cast<float>(index);
    const auto count = static_cast<float>(max);
    const float gap = (rowWidth - count * cellWidth) / (count + 1);
    return {i * cellWidth + (cellWidth / 2 - rowWidth / 2) + (i + 1) * gap, 0, 0};
}

std::string StatText(float value) {
    return ToText(value);
}

bool IsAtMaximum(const AncientUnitSelection& selection) {
    return selection.UpgradeLevel >= std::ssize(selection.unit->metaData.upgrades);
}

const AncientProperties::AncientUpgrade* NextUpgrade(const AncientUnitSelection& selection) {
    const auto& upgrades = selection.unit->metaData.upgrades;
    // A level below 0 counts as 0, so the index cannot go negative.
    const int level = std::max(selection.UpgradeLevel, 0);
    return level < std::ssize(upgrades) ? &upgrades[level] : nullptr;
}

int NextUpgradeGold(const AncientUnitSelection& selection) {
    const auto* upgrade = NextUpgrade(selection);
    if (!upgrade) return 0;
    const auto found = upgrade->Cost.find(GameCurrencyConstants::Gold);
    return found == upgrade->Cost.end() ? 0 : found->second;
}

bool HasEnoughTokens(const AncientUnitSelection& selection) {
    const auto* upgrade = NextUpgrade(selection);
    return upgrade && selection.AncientTokens >= upgrade->AncientTokens;
}

TokenBar TokenBarFor(const AncientUnitSelection& selection) {
    const auto* upgrade = NextUpgrade(selection);
    if (!upgrade) return {};
    const int need = upgrade->AncientTokens;
    const int have = selection.AncientTokens;
    TokenBar bar;
    // A need of 0 or less gives a full bar and avoids the division. 5 of 20 tokens fill 0.25; 30
    // of 20 stay at 1 while the counter reads 30/20.
    bar.fill = need <= 0 ? 1 : std::clamp(static_cast<float>(have) / need, 0.0f, 1.0f);
    bar.counter = ToText(have) + "/" + ToText(need);
    bar.full = have >= need;
    return bar;
}

}  // namespace gorath::deck
