#pragma once

#include <vector>

#include "engine/animation/AnimatorId.h"
#include "engine/scene/Component.h"

namespace gorath {

class Animator;
class GenericEnvironmentVisual;
class LaneController;
class LaneImpactFXController;
class UnitController;

/// Plays what moves on an island: jolts, lane glows, impacts, damage and the wind of its landing.
class IslandAnimationController : public Component {
public:
    static void Describe(Fields<IslandAnimationController>& fields);

    /// Jolts the island at a lane, or at all of them for -1. Other ids do nothing.
    void TriggerImpactAnimation(int id);
    void TriggerAnimation(AnimatorId trigger);
    void TriggerGorathPowerAnimation();
    void TriggerImpactWindEffect(float delay);

    /// Lights the end of a lane where a unit is about to appear.
    void ShowSpawnEffect(int laneID);
    void ToggleGlowFX(int laneID, bool on);
    /// Puts the glows that are not lit to rest.
    void MonitorGlowAlphaValues();

    void TriggerDamageState(std::size_t index);
    /// Takes those cracks out of play.
    void InitializeCrackVisuals(const std::vector<int>& indices);
    void TriggerLaneImpactEffect(LaneController& lane, UnitController& requester);
    void ShowGameOverExplosions();

    // The hashes of the island's impact triggers, by lane and for all of them.
    int topInt = AnimatorId::HashOf("Impact_top");
    int middleInt = AnimatorId::HashOf("Impact_middle");
    int bottomInt = AnimatorId::HashOf("Impact_bottom");
    int allInt = AnimatorId::HashOf("Impact_all");
    /// Of the state of a lit glow.
    int glowActiveNameHash = 0;

private:
    void Awake() override;
    void Start() override;

    Task CoWind(float delay);
    Task CoGameOverExplosions();

    std::vector<Ref<Animator>> islandAnims;
    Ref<Animator> windAnim;
    /// Both by lane.
    std::vector<Ref<Animator>> GlowFXRenderers;
    std::vector<Ref<LaneImpactFXController>> laneImpactGroups;
    /// By stage; the second is always the cracks.
    std::vector<Ref<GenericEnvironmentVisual>> damageStates;
};

}  // namespace gorath
