/*
 * Shares a village's starting health evenly among the slices, then updates number, slices, fill,
 * glow and warning with each change. Init must run first, because SetHP finds the loss by
 * comparing with the stored health. Word of a vanished slice travels from Redraw through SetHP to
 * the caller.
 */
#include "battle/hud/village/UIPizzaHPSliceManager.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "base/math/Color.h"
#include "base/reflect/Fields.h"
#include "battle/hud/village/UIPizzaHPSliceController.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenState.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"

namespace gorath {

void UIPizzaHPSliceManager::Describe(Fields<UIPizzaHPSliceManager>& fields) {
    fields.Base<Component>();
    fields.Add("slices", &UIPizzaHPSliceManager::slices);
    fields.Add("textHP", &UIPizzaHPSliceManager::textHP);
    fields.Add("backgroundGlow", &UIPizzaHPSliceManager::backgroundGlow);
    fields.Add("backgroundProgress", &UIPizzaHPSliceManager::backgroundProgress);
    fields.Add("backgroundCritical", &UIPizzaHPSliceManager::backgroundCritical);
}
GORATH_REGISTER(UIPizzaHPSliceManager);

void UIPizzaHPSliceManager::Init(int health) {
    startingHP = currentHP = health;
    const auto count = float(slices.size());
    for (std::size_t i = 0; i < slices.size(); ++i) {
        // With health 100 and four slices, the first covers 0 to 25 and the last 75 to 100. One
        // slice's top is the next one's bottom, so there is no gap between them.
        slices[i]->bottom = float(i) * float(health) / count;
        slices[i]->top = float(i + 1) * float(health) / count;
    }
    Redraw();
    if (backgroundGlow) backgroundGlow->color = Color::white.WithAlpha(0);
}

bool UIPizzaHPSliceManager::SetHP(int hp) {
    // Has to precede the assignment below, which overwrites the old value. A gain does not flash,
    // and the loss counts past zero: from 3 to -2 it is 5.
    if (hp < currentHP && backgroundGlow) Flash(currentHP - hp);
    currentHP = std::max(hp, 0);
    if (backgroundProgress && startingHP > 0)
        backgroundProgress->fillAmount = float(currentHP) / float(startingHP);
    // The enabled check lets the pulse start once; further hits below the threshold leave it
    // running instead of stacking a second endless tween.
    if (hp <= InterfaceStaticData::gameSettings()->criticalHp && !backgroundCritical->enabled())
        StartCriticalPulse();
    return Redraw();
}

void UIPizzaHPSliceManager::Flash(int loss) {
    Tween::KillAll(backgroundGlow);
    // A bigger loss glows brighter and longer: 1 gives alpha 0.4 over 0.3 seconds, 2 gives 0.8
    // over 0.4.
    backgroundGlow->color = Color::white.WithAlpha(float(loss) * 0.4f);
    Tween::On(backgroundGlow, float(loss) * 0.1f + 0.2f).Tint(Color::white.WithAlpha(0));
}

void UIPizzaHPSliceManager::StartCriticalPulse() {
    // Read before it is zeroed below, as the image's own alpha is the peak of the pulse.
    const float alpha = backgroundCritical->alpha();
    backgroundCritical->SetEnabled(true);
    backgroundCritical->SetAlpha(0);
    Tween::On(backgroundCritical, 0.4f).Alpha(alpha).Endless(LoopType::PingPong);
}

bool UIPizzaHPSliceManager::Redraw() {
    textHP->text = std::to_string(currentHP);
    bool hasSliceGone = false;
    // The call stands on the right of |= so that it runs for each slice; a short-circuiting ||
    // would leave the rest stale once one had gone.
    for (const auto& slice : slices) hasSliceGone |= slice->SetHP(currentHP);
    return hasSliceGone;
}

}  // namespace gorath
