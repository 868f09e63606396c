/*
 * Attaches a healing effect to its target, shows one of several trails for the first part of the
 * animation and returns to the pool when the rest has faded. Awake hides the trails, so that none
 * shows before Init picks one.
 */
#include "battle/presentation/scenery/spells/SpellHealFXController.h"

#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/simulation/stats/IDestructibleController.h"
#include "engine/render/Renderer.h"

namespace gorath {

namespace {

constexpr float trailSeconds = 0.68f;
constexpr float lingerSeconds = 1.02f;

}  // namespace

GORATH_REGISTER(SpellHealFXController);

void SpellHealFXController::Describe(Fields<SpellHealFXController>& fields) {
    fields.Base<IImpactVFXController>();
    fields.Add("trails", &SpellHealFXController::trails);
}

void SpellHealFXController::Awake() {
    IImpactVFXController::Awake();
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(true))
        allRenderers.push_back(renderer);
    SetVisible(trails, false);
}

void SpellHealFXController::Init(IDestructibleController& target, PlayerController* caster,
                                 LaneController&, float) {
    AttachTo(target.GetTransform());
    // Mirrored only for a caster who is not the local player.
    MirrorIf(!caster->isLocalPlayer());
    ShowOneOf(trails);
    Trigger("overcharge");
    CallLater("HideTrails", trailSeconds, [this] { SetVisible(trails, false); });
    // The trails go at 0.68 seconds and the effect itself at 1.70, which leaves the animation time
    // to finish without them.
    ReturnAfter(trailSeconds + lingerSeconds);
}

}  // namespace gorath
