/*
 * Lays out the tokens of one orb and moves charges between them and the stash. Init must come
 * first, as it sets the kind and makes the tokens. CoFillIn and CoReturn step through counts, and
 * with each step SetNumberOfChargeTokens flies one token while UpdateStash changes the number on
 * the badge; the stored charges themselves are only read here.
 */
#include "battle/hud/specials/UIChargeTokenManager.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/math/Math.h"
#include "base/reflect/Fields.h"
#include "battle/hud/HudTools.h"
#include "battle/hud/specials/UIChargeStashController.h"
#include "battle/hud/specials/UIChargeTokenController.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "foundation/sound/CoreGameAudio.h"

namespace gorath {
namespace {

constexpr float degreesBetweenTokens = 27;
constexpr float secondsBetweenTokens = 0.15f;

}  // namespace

void UIChargeTokenManager::Describe(Fields<UIChargeTokenManager>& fields) {
    fields.Base<Component>();
    fields.Add("chargeTokenPrefab", &UIChargeTokenManager::chargeTokenPrefab);
    fields.Add("chargeTokenStash", &UIChargeTokenManager::chargeTokenStash);
    fields.Add("placementRadius", &UIChargeTokenManager::placementRadius);
}
GORATH_REGISTER(UIChargeTokenManager);

void UIChargeTokenManager::Init(SpecialOrbType type) {
    orbType = type;
    CreateTokens();
    StartTask(UpdateStash(0, 0));
}

void UIChargeTokenManager::CreateTokens() {
    // An arc on the right of its parent fans out to the left.
    const float side = transform()->localPosition().x > 0 ? -1 : 1;
    chargeTokens.resize(std::max(LocalCharges::Of(orbType).capacity, 0));
    for (int i = int(chargeTokens.size()) - 1; i >= 0; --i) {
        // The tokens climb from the horizontal: indices 0 to 3 sit at 0, 27, 54 and 81 degrees.
        const float angle = degreesBetweenTokens * float(i) * Math::Deg2Rad;
        const Ref<UIChargeTokenController> token = Instantiate(chargeTokenPrefab, transform());
        token->transform()->SetLocalPosition(Vector3{side * std::cos(angle), std::sin(angle), 0} *
                                             placementRadius);
        token->Init(orbType);
        chargeTokens[i] = token;
    }
}

void UIChargeTokenManager::SetNumberOfChargeTokens(int count,
                                                   ChargeTokenAnimationType chargeTokenAnimation) {
    for (int i = 0; i < std::ssize(chargeTokens); ++i) {
        chargeTokens[i]->gameObject()->SetActive(count != hidden);
        if (count == hidden) continue;
        // A ring that is put away bursts its stars, so that none is left lit for its return.
        if (!gameObject()->activeSelf()) chargeTokens[i]->ShowStarEffect();
        // With count 3, tokens 0 and 1 are simply lit, token 2 plays the animation and the rest go
        // dark; with count 0 no index matches, so nothing flies.
        chargeTokens[i]->Toggle(
            i < count, i == count - 1 ? chargeTokenAnimation : ChargeTokenAnimationType::None,
            chargeTokenStash->tokenIconTransform());
    }
}

void UIChargeTokenManager::AnimateIn(bool showChargeAnimation) {
    if (showChargeAnimation) StartTask(CoFillIn());
    // Set even when the fill is skipped, so that AnimateOut can still return the charges.
    isAnimatedIn = true;
}

Task UIChargeTokenManager::CoFillIn() {
    // The potions go first.
    const bool isPower = orbType == SpecialOrbType::GorathPower;
    // Read before the waits, so a charge used while the ring fills does not shorten the loop.
    const int charges = LocalCharges::Of(orbType).left;
    if (isPower) co_await Seconds(1.1f);
    co_await Seconds(0.1f);
    chargeTokenStash->AnimateIn();
    co_await Seconds(0.7f);

    if (charges == 0) co_await Seconds(0.6f);
    for (int count = 1; count <= charges; ++count) {
        SetNumberOfChargeTokens(count, ChargeTokenAnimationType::AnimateIn);
        StartTask(UpdateStash(-count, 0));
        (isPower ? BattleSounds().chargesGorathPowerAdd : BattleSounds().chargesManaPotionAdd)
            .Play();
        co_await Seconds(secondsBetweenTokens);
    }

    // With the step's 0.15 seconds this makes 0.45 after the last launch, enough for its 0.4
    // second flight to end before the trails go off.
    co_await Seconds(0.3f);
    chargeTokenStash->AnimateOut();
    StopTrails();
}

void UIChargeTokenManager::AnimateOut() {
    if (!isAnimatedIn) return;
    // A count of `hidden` may have switched the tokens off.
    for (const auto& token : chargeTokens) token->gameObject()->SetActive(true);
    StartTask(CoReturn());
}

Task UIChargeTokenManager::CoReturn() {
    const LocalCharges charges = LocalCharges::Of(orbType);
    if (charges.areFree || charges.left <= 0) co_return;
    // Charges brought in less those left: owning 10 with room for 4 and 3 left gives 1 spent, so
    // the badge climbs through 7, 8 and 9.
    const int spent = std::min(charges.owned, charges.capacity) - charges.left;

    co_await Seconds(0.8f);
    BattleSounds().chargesSlideIn.Play();
    chargeTokenStash->AnimateIn();
    co_await Seconds(0.7f);

    for (int i = charges.left - 1; i >= 0; --i) {
        SetNumberOfChargeTokens(i + 1, ChargeTokenAnimationType::AnimateOut);
        // The delay matches the flight, so the number rises as the token lands.
        StartTask(UpdateStash(-spent - i, 0.4f));
        BattleSounds().chargesReturn.Play();
        co_await Seconds(secondsBetweenTokens);
    }
    co_await Seconds(0.8f);
    StopTrails();
}

Task UIChargeTokenManager::UpdateStash(int modifier, float delay) {
    const int owned = LocalCharges::Of(orbType).owned;
    co_await Seconds(delay);
    chargeTokenStash->UpdateChargeCount(owned + modifier);
}

void UIChargeTokenManager::StopTrails() {
    for (const auto& trail : GetComponentsInChildren<TrailRenderer>()) trail->SetEnabled(false);
}

}  // namespace gorath
