/*
 * Loads one player's island, flies it in from the side and passes what happens to its village on
 * to the island's own controllers. Init subscribes to health changes and starts CoLoadAssets,
 * which finds those controllers a frame later and sets isDone. OnGameInit relies on the position
 * and the animation controller stored by that task, so it has to come after isDone. From then on
 * each health event may flash the skin, show damage stages or jolt a lane.
 */
#include "battle/presentation/scenery/islands/IslandController.h"

#include "base/math/Vector4.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/session/InGameEvents.h"
#include "battle/presentation/scenery/camera/InGameCameraController.h"
#include "battle/presentation/scenery/figures/HeroPack.h"
#include "battle/presentation/scenery/islands/IslandAnimationController.h"
#include "battle/presentation/scenery/islands/IslandModelController.h"
#include "battle/presentation/scenery/islands/IslandSkinController.h"
#include "battle/presentation/scenery/islands/SceneryController.h"
#include "battle/simulation/players/PlayerStatType.h"
#include "battle/simulation/players/PlayerStats.h"
#include "battle/simulation/players/PlayerStatsEntity.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/config/Globals.h"
#include "foundation/sound/GorathAudioManager.h"
#include "gamedata/InterfaceStaticData.h"

namespace gorath {
namespace {

constexpr float flyInDistance = 35;
// With the half second of movement below, an island lands 3.5 seconds after OnGameInit, which is
// also the delay given to the camera shake.
constexpr float flyInDelay = 3;
constexpr float flyInSeconds = 0.5f;
/// The least loss of health that rocks the island.
constexpr int heavyLoss = 7;

}  // namespace

GORATH_REGISTER(IslandController);

void IslandController::Init(PlayerController& owner) {
    if (isInited) return;
    isInited = true;
    player = &owner;
    settings = owner.settings;
    const Vector4 stages = InterfaceStaticData::gameSettings()->VillageDamageStages;
    hpStages = {stages.x, stages.y, stages.z, stages.w};
    StartTask(CoLoadAssets());
    InGameEvents::OnHealthChange().Connect(this, &IslandController::PlayerTookDamage);
}

// The connection is bound to this object, so it is dropped here to keep later health events from
// reaching a disabled island.
void IslandController::OnDisable() {
    InGameEvents::OnHealthChange().DisconnectAll(this);
}

// The three child controllers stay null until the model exists and CacheControllers has run, which
// is why isDone is set last and guards the damage handler.
Task IslandController::CoLoadAssets() {
    const Ref<GameObject> model = HeroPack::Of(settings.gorathID).CreateIsland(*transform());
    model->SetActive(true);
    co_await NextFrame();

    CacheControllers();
    towerPivots = modelController->towerPivots;
    modelController->Init(settings);
    modelController->model = model;
    // Started but not awaited, so isDone can be true while the skin is still being put on.
    StartTask(skinController->CoInit(this));
    // Taken before OnGameInit moves the island away, as this is the spot the flight returns to.
    defaultPosition = transform()->localPosition();
    isDone = true;
}

void IslandController::CacheControllers() {
    modelController = GetComponentInChildren<IslandModelController>();
    animationController = GetComponentInChildren<IslandAnimationController>();
    skinController = GetComponentInChildren<IslandSkinController>();
}

// The local island starts 35 units towards negative x and the remote one 35 towards positive x. In
// dev mode nothing moves and the landing is reported at once.
void IslandController::OnGameInit() {
    if (Globals::devMode()) {
        OnTweenComplete();
        return;
    }
    const bool isLocal = settings.isLocalPlayer();
    const Vector3 away{isLocal ? -flyInDistance : flyInDistance, 0, 0};
    transform()->SetLocalPosition(defaultPosition + away);
    Tween::On(transform(), flyInSeconds)
        .LocalPosition(defaultPosition)
        .Delay(flyInDelay)
        .OnComplete([this] { OnTweenComplete(); });
    animationController->TriggerImpactWindEffect(flyInDelay);
    if (!isLocal) return;
    InGameCameraController::instance()->Shake(0.2f, 0.5f, flyInDelay + flyInSeconds);
    GorathAudioManager::GetCoreGameAudio().islandSwooshIn.Play(0);
}

// Both islands land, but only the local one reports it, so the shared effect plays once.
void IslandController::OnTweenComplete() {
    if (settings.isLocalPlayer()) SceneryController::instance()->ShowExplosionEffect();
}

// Both islands hear every event, so isOwn picks the one that was hit. A loss arrives as a negative
// delta: -7 jolts the lane, while -6 or a gain of 7 does not.
void IslandController::PlayerTookDamage(bool isLocalPlayer, int delta, int laneID) {
    // A village may be hit before its island's model has arrived; there is nothing to show on
    // yet, and the next event shows every stage that has been reached by then.
    if (!isDone) return;
    const bool isOwn = isLocalPlayer == settings.isLocalPlayer();
    if (isOwn) skinController->DamageFlash();
    ShowDamageStages();
    if (isOwn && delta <= -heavyLoss) TriggerImpactAnimation(laneID);
}

// Every stage reached is triggered again on each call, since none is remembered here. With 12 of
// 40 health the first three stages compare against 30 percent, and the last against 12 itself.
void IslandController::ShowDamageStages() {
    const PlayerStatsEntity& health = *player->stats->GetStat(PlayerStatType::Health);
    const auto current = static_cast<float>(health.CurrentValue);
    const float percent = current / static_cast<float>(health.InitialValue) * 100;
    for (std::size_t stage = 0; stage < hpStages.size(); ++stage) {
        const bool isLast = stage + 1 == hpStages.size();
        if ((isLast ? current : percent) <= hpStages[stage]) {
            animationController->TriggerDamageState(stage);
        }
    }
}

void IslandController::ShowSpawnAnticipationEffect(int laneID) {
    animationController->ShowSpawnEffect(laneID);
}

void IslandController::TriggerImpactAnimation(int laneID) {
    animationController->TriggerImpactAnimation(laneID);
}

}  // namespace gorath
