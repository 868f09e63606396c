/*
 * Keeps a row of pooled dots equal in number to a unit's health. Each report passes through SetHP
 * to Apply, which first removes or borrows dots and then lays out the whole row again, so
 * position, side and faintness are refreshed even when the count is unchanged.
 */
#include "battle/hud/units/UIUnitHPManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/units/UIHPDotController.h"
#include "battle/hud/units/UIUnitManager.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/GameObjectPoolController.h"

namespace gorath {

void UIUnitHPManager::Describe(Fields<UIUnitHPManager>& fields) {
    fields.Base<Component>();
    fields.Add("spriteLocal", &UIUnitHPManager::spriteLocal);
    fields.Add("spriteRemote", &UIUnitHPManager::spriteRemote);
    fields.Add("maxWidth", &UIUnitHPManager::maxWidth);
    fields.Add("dotSpacing", &UIUnitHPManager::dotSpacing);
}
GORATH_REGISTER(UIUnitHPManager);

void UIUnitHPManager::SetHP(int hp, int max, bool isLocal, bool isActive) {
    unitHPChangeQueue.push_back({.current = hp, .max = max, .isLocal = isLocal});
    // Copied, since the entry is popped below. Each call shows and pops what it pushed, so the
    // queue is empty again on return.
    const UnitHPData oldest = unitHPChangeQueue.front();
    Apply(oldest, isActive);
    unitHPChangeQueue.pop_front();
}

// The report's max is carried but not shown: a unit has as many dots as it has points now.
void UIUnitHPManager::Apply(const UnitHPData& report, bool isActive) {
    const int hp = report.current;
    const bool isLocal = report.isLocal;
    const bool wasEmpty = dotsList.empty();
    // Negative health counts as zero; otherwise the loop would go on to take the last dot of an
    // empty row.
    while (std::ssize(dotsList) > std::max(hp, 0)) {
        // The burst reads the dot's position and parents, so it comes before the return to the
        // pool.
        dotsList.back()->Burst(true);
        dotsList.back()->ReturnToPool();
        dotsList.pop_back();
    }
    while (std::ssize(dotsList) < hp) {
        dotsList.push_back(
            Borrow<UIHPDotController>(*UIUnitManager::instance()->uiDotPool, transform()));
        if (!wasEmpty) dotsList.back()->Init();
    }

    // Five points give min(10, 90 / 5) = 10 and run from -20 to 20; eighteen give a step of 5 and
    // run from -42.5 to 42.5. The inner max avoids a division by zero.
    const float step = std::min(dotSpacing, maxWidth / float(std::max(hp, 1)));
    float x = -step * float(hp - 1) / 2;
    for (const auto& dot : dotsList) {
        dot->transform()->SetLocalPosition({x, 0, 0});
        dot->image->sprite = isLocal ? spriteLocal : spriteRemote;
        dot->image->SetAlpha(isActive ? 1 : 0.4f);
        x += step;
    }
}

void UIUnitHPManager::Clear() {
    for (const auto& dot : std::exchange(dotsList, {})) dot->ReturnToPool();
}

}  // namespace gorath
