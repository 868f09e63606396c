/*
 * Brings pooled units into play, steps them and takes them out again. Init fills one pool per
 * player over several frames, and AddUnit draws from those pools. Units in play are held twice, in
 * `allActiveUnits` for ordered passes and in `unitsByID` for lookup; AddUnit and TakeOutOfPlay
 * change both together. Update and FixedUpdate step the listed units by hand. Aura questions go to
 * an index that is rebuilt when stale.
 */
#include "battle/simulation/units/UnitManager.h"

#include <algorithm>

#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/match/CoreGameTools.h"
#include "battle/match/ai/AIController.h"
#include "battle/match/connection/GorathConnector.h"
#include "battle/match/players/PlayerController.h"
#include "battle/match/players/PlayerManager.h"
#include "battle/simulation/abilities/AbilityManager.h"
#include "battle/simulation/colliders/DestructibleColliderController.h"
#include "battle/simulation/units/UnitBehaviourController.h"
#include "battle/simulation/units/UnitController.h"
#include "battle/simulation/units/UnitLooks.h"
#include "battle/simulation/units/UnitServerController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "foundation/pools/GameObjectPoolController.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/heroes/GorathData.h"
#include "gamedata/tuning/CoreGameSettingsData.h"
#include "ui/framework/assets/AssetsDB.h"

namespace gorath {
namespace {

constexpr int halfIDCycle = 128;

/// Returns a spare of `unit`: the pool destroys its template once it is full, and could not grow.
Ref<UnitController> FillPool(GameObjectPoolController& pool, UnitController& unit) {
    // Done before the copying, so that the pool's units and the spare come from a unit whose
    // models are already collected.
    UnitLooks::current().LocateModels(unit);
    pool.Init(&unit, true);
    return Instantiate(&unit, unit.transform()->parent());
}

// Underground units are hidden from everyone but their owner. The second test concerns computer
// players only, and there their own units as well as the enemy's; a unit exactly at the profile's
// limit is seen.
bool IsVisibleTo(const PlayerController& requester, const UnitController& unit) {
    if (unit.behaviourController->isUnderground && unit.playerID() != requester.playerID()) {
        return false;
    }
    return !requester.isAI() ||
           (!unit.isSheltered() && unit.laneT >= AIController::Profile().ignoreLaneTBelow);
}

}  // namespace

GORATH_REGISTER(UnitManager);

void UnitManager::Describe(Fields<UnitManager>& fields) {
    fields.Base<Component>();
    fields.Add("unitTemplate", &UnitManager::unitTemplate);
    fields.Add("localPool", &UnitManager::localPool);
    fields.Add("remotePool", &UnitManager::remotePool);
}

void UnitManager::Awake() {
    abilityManager = GetComponent<AbilityManager>();
    unitLayerInt = Layers::IndexOf("DestructibleUnit");
    allActiveUnits.reserve(maxUnits);
}

void UnitManager::OnEnable() {
    GorathConnector::instance()->OnGameEnded.Connect(this, &UnitManager::OnGameEnded);
}

void UnitManager::OnGameEnded() {
    RemoveAllUnits();
    GorathConnector::instance()->OnGameEnded.Disconnect(this, &UnitManager::OnGameEnded);
}

void UnitManager::Init() {
    StartTask(PrepareUnits(PlayerManager::GetLocalPlayer(), PlayerManager::GetRemotePlayer()));
}

// A coroutine that takes its players by value, so that the references outlive each wait. When a
// hero's models are missing it ends early and `isInited` stays false, even if the local pool has
// been filled by then.
Task UnitManager::PrepareUnits(Ref<PlayerController> localPlayer,
                               Ref<PlayerController> remotePlayer) {
    const Ref<UnitController> localUnit = MakePoolTemplate(*localPlayer, "LocalUnit");
    if (!localUnit) co_return;
    co_await NextFrame();

    const Ref<UnitController> localSpare = FillPool(*localPool, *localUnit);
    const Ref<UnitController> remoteUnit = MakePoolTemplate(*remotePlayer, "RemoteUnit");
    if (!remoteUnit) co_return;
    co_await NextFrame();

    const Ref<UnitController> remoteSpare = FillPool(*remotePool, *remoteUnit);
    do {
        co_await NextFrame();
    } while (!localPool->isInitialized || !remotePool->isInitialized);
    localPool->prefab = localSpare;
    remotePool->prefab = remoteSpare;
    isInited = true;
}

Ref<UnitController> UnitManager::MakePoolTemplate(const PlayerController& player,
                                                  const std::string& templateName) {
    const std::string& hero = player.gorathData()->referenceName;
    const auto models = AssetsDB::Find()->GetAsset(AssetsDB::PackOf(hero), hero + "_units");
    // Tested before the template is copied, so that a missing asset leaves no unit without models
    // behind.
    if (!models) {
        Log::Error("Cannot find the unit models of hero: " + hero);
        return nullptr;
    }
    const Ref<UnitController> unit = Instantiate(unitTemplate, transform());
    unit->gameObject()->SetName(templateName);
    Instantiate(models, UnitLooks::current().ModelRoot(*unit));
    return unit;
}

// On the server the search starts just after the last id the master added, elsewhere 128 further
// on: after 200 the server tries 201, the other peer 328 - 256 = 72. The byte wraps from 255 to 0,
// which counts as taken and is skipped. The size test guarantees a free id, without which the loop
// would never end.
std::uint8_t UnitManager::GetNextUnitNetworkID() const {
    if (allActiveUnits.size() >= maxUnits) return 0;
    auto id = static_cast<std::uint8_t>(currentUnitNetworkID +
                                        (PlayerManager::isServer() ? 1 : halfIDCycle));
    while (IsUnitNetworkIDInUse(id)) ++id;
    return id;
}

bool UnitManager::IsUnitNetworkIDInUse(std::uint8_t id) const {
    return id == 0 || unitsByID[id];
}

// An id of 0, given out when `maxUnits` are in play, is refused like a taken one. Without a local
// player the remote pool is used. When the pool yields no unit, nothing has been recorded yet and
// the id stays free.
Ref<UnitController> UnitManager::AddUnit(std::uint8_t unitNetworkID, int playerID, int unitID,
                                         int laneID, double activationTime, float laneT,
                                         bool isFromMaster) {
    if (IsUnitNetworkIDInUse(unitNetworkID)) return nullptr;
    const Ref<PlayerController> localPlayer = PlayerManager::GetLocalPlayer();
    GameObjectPoolController& pool =
        localPlayer && localPlayer->playerID() == playerID ? *localPool : *remotePool;
    Poolable* object = pool.GetPoolable();
    auto* unit = dynamic_cast<UnitController*>(object);
    if (!unit) return nullptr;
    // Recorded before Init and OnUnitSpawn, so that whatever they call can already find the unit.
    allActiveUnits.emplace_back(unit);
    unitsByID[unitNetworkID] = unit;
    maxUnitCount = std::max(maxUnitCount, static_cast<int>(allActiveUnits.size()));
    if (isFromMaster) currentUnitNetworkID = unitNetworkID;

    const double spawnTime = activationTime + InterfaceStaticData::gameSettings()->unitSpawnTime;
    unit->Init(unitNetworkID, playerID, unitID, laneID, spawnTime, laneT);
    OnUnitSpawn(*unit);
    return unit;
}

// An unknown id does nothing. On the server a death is announced to every listed unit, the dying
// one included, because it is taken out only afterwards. OnUnitDeath comes last, when lookups no
// longer find the unit.
void UnitManager::RemoveUnit(std::uint8_t unitNetworkID, bool hasDied) {
    UnitController* unit = GetUnit(unitNetworkID);
    if (!unit) return;
    if (hasDied && PlayerManager::isServer()) {
        for (std::size_t i = 0; i < allActiveUnits.size(); ++i) {
            allActiveUnits[i]->serverController->OnOtherUnitDeath(*unit);
        }
    }
    TakeOutOfPlay(*unit, hasDied);
    OnUnitDeath(*unit);
}

void UnitManager::RemoveAllUnits() {
    while (!allActiveUnits.empty()) TakeOutOfPlay(*allActiveUnits.front(), true);
}

void UnitManager::TakeOutOfPlay(UnitController& unit, bool hasDied) {
    std::erase_if(allActiveUnits, [&](const UnitController* other) { return other == &unit; });
    // The id is read before Remove ends this life of the object.
    unitsByID[unit.networkID()] = nullptr;
    InvalidateAuras();
    unit.Remove(hasDied);

    // At once, because the object can stand for a new unit within this same step.
    for (UnitController* other : allActiveUnits) {
        other->CleanUpTargetList();
        if (other->unitLinkReference == &unit) other->unitLinkReference = nullptr;
    }
}

void UnitManager::Update() {
    // The size is read anew each turn, so a unit added meanwhile is stepped in the same pass.
    for (std::size_t i = 0; i < allActiveUnits.size(); ++i) allActiveUnits[i]->ManualUpdate();
}

// A unit that is removed during a pass makes the one behind it miss that pass.
void UnitManager::FixedUpdate() {
    // Abilities come first, then the whole first pass, and only then the late one, so that late
    // updates see what the other units did in this step.
    abilityManager->ResolveAbilities();
    for (std::size_t i = 0; i < allActiveUnits.size(); ++i) allActiveUnits[i]->ManualFixedUpdate();
    for (std::size_t i = 0; i < allActiveUnits.size(); ++i) {
        allActiveUnits[i]->ManualFixedLateUpdate();
    }
}

// A single id is looked up directly. Longer lists follow the order of `allActiveUnits`, not of the
// ids: for 7, 3, 7 with unit 3 added first, the result is 3, 7, 7.
UnitList UnitManager::GetUnits(const UnitIDList& unitNetworkIDs) const {
    UnitList found;
    if (unitNetworkIDs.size() == 1) {
        if (const Ref<UnitController> unit = GetUnit(unitNetworkIDs.front())) found.push_back(unit);
    } else if (!unitNetworkIDs.empty()) {
        for (const Ref<UnitController>& unit : allActiveUnits) {
            found.insert(
                found.end(),
                static_cast<std::size_t>(std::ranges::count(unitNetworkIDs, unit->networkID())),
                unit);
        }
    }
    return found;
}

UnitList UnitManager::GetUnits(int requestPlayerID, PlayerTargetType playerTargetType, int laneID,
                               bool onlyActive, bool includeDying,
                               LaneTargetType laneTargetType) const {
    UnitList found;
    const PlayerController* requester = PlayerManager::GetPlayer(requestPlayerID);
    if (!requester) return found;
    for (UnitController* unit : allActiveUnits) {
        if ((!onlyActive || unit->isActive()) && (includeDying || !unit->isDying) &&
            CoreGameTools::IsTargetPlayer(requestPlayerID, unit->playerID(), playerTargetType) &&
            CoreGameTools::IsLaneTarget(unit->laneID(), laneID, laneTargetType) &&
            IsVisibleTo(*requester, *unit)) {
            found.emplace_back(unit);
        }
    }
    return found;
}

// Unlike GetUnits, this asks neither for visibility nor whether a unit is active or dying.
// Colliders for which FindBodyOwner gives no unit are skipped.
UnitList UnitManager::GetUnitsInRange(Vector3 origin, float range, int requesterPlayerID,
                                      PlayerTargetType playerTarget) const {
    UnitList found;
    for (const auto& collider :
         Physics::OverlapSphere(origin, range, LayerMask::Only(unitLayerInt))) {
        UnitController* unit = FindBodyOwner(*collider);
        if (unit &&
            CoreGameTools::IsTargetPlayer(requesterPlayerID, unit->playerID(), playerTarget)) {
            found.emplace_back(unit);
        }
    }
    return found;
}

const AuraIndex& UnitManager::auras() const {
    // Rebuilt on the first question after a change, so several changes in a row cost one rebuild.
    // The index is a mutable cache, which lets const queries refresh it.
    if (areAurasStale) {
        auraIndex.Rebuild(allActiveUnits);
        areAurasStale = false;
    }
    return auraIndex;
}

bool UnitManager::HasStatAura(const IDestructibleController& target,
                              DestructibleStatType statType) const {
    return auras().HasStatAura(target, statType);
}

float UnitManager::GetAuraAmount(const IDestructibleController& target,
                                 DestructibleStatType statType) const {
    return auras().GetStatFactor(target, statType);
}

std::vector<DestructibleCondition*> UnitManager::GetAuraConditions(
    ConditionKind kind, const IDestructibleController& target) const {
    return auras().FindAll(kind, target);
}

}  // namespace gorath
