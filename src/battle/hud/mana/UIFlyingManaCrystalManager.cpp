/*
 * Keeps a set of crystals and sends them all along arcs to a target whenever it is activated. Init
 * makes the crystals once, and Activate reuses them, so it does nothing before Init.
 */
#include "battle/hud/mana/UIFlyingManaCrystalManager.h"

#include "base/reflect/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace gorath {

GORATH_REGISTER(UIFlyingManaCrystalController);

void UIFlyingManaCrystalManager::Describe(Fields<UIFlyingManaCrystalManager>& fields) {
    fields.Base<Component>();
    fields.Operation("Init", &UIFlyingManaCrystalManager::Init);
    fields.Operation("Activate", &UIFlyingManaCrystalManager::Activate);
    fields.Add("flyingManaCrystalPrefab", &UIFlyingManaCrystalManager::flyingManaCrystalPrefab);
    fields.Add("targetTransform", &UIFlyingManaCrystalManager::targetTransform);
}
GORATH_REGISTER(UIFlyingManaCrystalManager);

void UIFlyingManaCrystalManager::Init(int numberOfCrystals) {
    for (int i = 0; i < numberOfCrystals; ++i) {
        const Ref<Transform> crystal =
            Instantiate(flyingManaCrystalPrefab, transform())->transform();
        // New crystals rest at the target, where a flight also ends.
        crystal->SetPosition(targetTransform->position());
        flyingManaCrystals.push_back(crystal);
    }
}

void UIFlyingManaCrystalManager::Activate() {
    const Vector3 from = transform()->position();
    const Vector3 to = targetTransform->position();
    for (const auto& crystal : flyingManaCrystals) {
        // The midpoint is lifted by 10 to 49 units, so each crystal gets its own arc. From (0, 0)
        // to (100, 40) with a lift of 30, the apex is (50, 50).
        const Vector3 apex = (from + to) / 2 + Vector3::up * float(Random::Range(10, 50));
        crystal->SetPosition(from);
        Tween::On(crystal, Random::Range(0.6f, 1.0f)).Path({from, apex, to}).Eased(Ease::SineInOut);
    }
}

}  // namespace gorath
