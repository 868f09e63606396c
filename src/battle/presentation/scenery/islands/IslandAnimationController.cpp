/*
 * Drives an island's visual reactions: impact and power animations, wind, spawn glows, damage
 * stages and the explosions at the end of a game. Most calls pass straight to animators or effect
 * objects, picked by lane or stage index; the wind and the explosions run as tasks because they
 * are spread over time. The glow animators are off at rest: `ShowSpawnEffect` turns one on, and
 * `MonitorGlowAlphaValues` turns off those no longer in the glow state.
 */
#include "battle/presentation/scenery/islands/IslandAnimationController.h"

#include <iterator>

#include "base/reflect/Fields.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/presentation/scenery/figures/GenericEnvironmentVisual.h"
#include "battle/presentation/scenery/islands/LaneImpactFXController.h"
#include "battle/presentation/scenery/islands/damage/IslandCracksVisual.h"
#include "battle/presentation/scenery/render/AnimBHToggleRenderer.h"
#include "battle/simulation/lanes/LaneController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "foundation/collections/QVTools.h"

namespace gorath {
namespace {

// Index into `damageStates` of the stage that shows cracks.
constexpr std::size_t crackStage = 1;
constexpr float windSeconds = 3;

}  // namespace

GORATH_REGISTER(IslandAnimationController);

void IslandAnimationController::Describe(Fields<IslandAnimationController>& fields) {
    fields.Base<Component>();
    fields.Add("islandAnims", &IslandAnimationController::islandAnims);
    fields.Add("windAnim", &IslandAnimationController::windAnim);
    fields.Add("GlowFXRenderers", &IslandAnimationController::GlowFXRenderers);
    fields.Add("laneImpactGroups", &IslandAnimationController::laneImpactGroups);
    fields.Add("damageStates", &IslandAnimationController::damageStates);
}

void IslandAnimationController::Awake() {
    // Hashed once here, so that the monitoring compares hashes and not strings.
    glowActiveNameHash = AnimatorId::HashOf("VillageGlowAnimation");
}

void IslandAnimationController::Start() {
    // An island with no animators listed falls back to the one on its own object.
    if (islandAnims.empty()) islandAnims = {GetComponent<Animator>()};
    for (Animator* glow : GlowFXRenderers) {
        const Ref<Renderer> renderer = glow->GetComponent<Renderer>();
        // The state behaviour is told which renderer to switch. `ToggleGlowFX` enables only the
        // animator, so the renderer disabled below is left to this behaviour.
        glow->GetBehaviour<AnimBHToggleRenderer>()->rendererToToggle = renderer;
        renderer->SetEnabled(false);
        glow->SetEnabled(false);
    }
}

// Maps a lane number to its trigger, with -1 for all lanes: 1 sends `middleInt` to each of the
// island's animators. Other numbers are ignored.
void IslandAnimationController::TriggerImpactAnimation(int id) {
    switch (id) {
        case -1: return TriggerAnimation(allInt);
        case 0: return TriggerAnimation(topInt);
        case 1: return TriggerAnimation(middleInt);
        case 2: return TriggerAnimation(bottomInt);
        default: return;
    }
}

void IslandAnimationController::TriggerAnimation(AnimatorId trigger) {
    for (Animator* animator : islandAnims) animator->SetTrigger(trigger);
}

void IslandAnimationController::TriggerGorathPowerAnimation() {
    for (Animator* animator : islandAnims) animator->Play("gorathpower", 0.0f);
}

void IslandAnimationController::TriggerImpactWindEffect(float delay) {
    StartTask(CoWind(delay));
}

Task IslandAnimationController::CoWind(float delay) {
    co_await Seconds(delay);
    windAnim->Play("impact");
    co_await Seconds(windSeconds);
    windAnim->gameObject()->SetActive(false);
}

void IslandAnimationController::ShowSpawnEffect(int laneID) {
    // The animator has been off since `Start`, so it is enabled before it gets its trigger.
    ToggleGlowFX(laneID, true);
    GlowFXRenderers.at(laneID)->SetTrigger("Glow");
}

void IslandAnimationController::ToggleGlowFX(int laneID, bool on) {
    GlowFXRenderers.at(laneID)->SetEnabled(on);
}

void IslandAnimationController::MonitorGlowAlphaValues() {
    for (Animator* glow : GlowFXRenderers) {
        if (!glow->currentState().IsName(glowActiveNameHash)) glow->SetEnabled(false);
    }
}

void IslandAnimationController::TriggerDamageState(std::size_t index) {
    // An island without damage states ignores the call; otherwise the index must lie within the
    // list.
    if (!damageStates.empty()) damageStates.at(index)->Activate();
}

void IslandAnimationController::InitializeCrackVisuals(const std::vector<int>& indices) {
    // When there are any stages, there must be at least two, and the second must be an
    // `IslandCracksVisual`.
    if (!damageStates.empty()) damageStates.at(crackStage).As<IslandCracksVisual>()->Init(indices);
}

void IslandAnimationController::TriggerLaneImpactEffect(LaneController& lane,
                                                        UnitController& requester) {
    // Groups are found by lane number, so their order in the list must follow the lanes.
    laneImpactGroups.at(lane.laneID)->Activate(&requester);
}

void IslandAnimationController::ShowGameOverExplosions() {
    StartTask(CoGameOverExplosions());
}

Task IslandAnimationController::CoGameOverExplosions() {
    co_await NextFrame();
    InGameCameraController::instance()->Shake(0.3f, 0.5f, 0);
    // A copy, since a unit may yet arrive and must find its own lane's group.
    std::vector<Ref<LaneImpactFXController>> groups = laneImpactGroups;
    QVTools::ShuffleArray(groups);
    for (const Ref<LaneImpactFXController>& group : groups) {
        // The pauses add up: with three groups, the last goes off 0.3 to 0.45 seconds after the
        // shake begins, give or take a frame.
        co_await Seconds(Random::Range(0.1f, 0.15f));
        // No unit caused this explosion, so none is passed, unlike in `TriggerLaneImpactEffect`.
        group->Activate(nullptr);
    }
}

}  // namespace gorath
