/*
 * Borrows projectiles from their pools and sets them off. Homing shots are kept in
 * activeProjectiles, where Update steps each one per frame until ManualUpdate reports the end of
 * its flight. Battle mage shots are only initialised here and are not entered in that list.
 */
#include "battle/simulation/projectiles/ProjectileManager.h"

#include "base/reflect/Fields.h"
#include "battle/simulation/projectiles/BattleMageProjectileController.h"
#include "battle/simulation/projectiles/ProjectileController.h"
#include "foundation/pools/PoolManager.h"

namespace gorath {
namespace {

ProjectileController* BorrowProjectile(ProjectileType type) {
    switch (type) {
        case ProjectileType::Arrow: return PoolManager::GetPoolable<ArrowProjectile>();
        case ProjectileType::FireballGreen:
            return PoolManager::GetPoolable<GreenFireballProjectile>();
        case ProjectileType::None: return nullptr;
    }
    return nullptr;  // a number that names no kind, as received
}

}  // namespace

GORATH_REGISTER(ProjectileManager);

void ProjectileManager::InitProjectile(UnitController& sender, UnitController& target,
                                       ProjectileType type) {
    if (ProjectileController* projectile = BorrowProjectile(type)) {
        projectile->Init(sender, target);
        // Entered after Init, so that the first step finds its units and target position set.
        activeProjectiles.emplace_back(projectile);
    }
}

void ProjectileManager::InitBattleMageProjectile(UnitController& sender, int damage,
                                                 double impactTime) {
    if (const auto projectile = PoolManager::GetPoolable<BattleMageProjectileController>()) {
        projectile->Init(sender, damage, impactTime);
    }
}

void ProjectileManager::Update() {
    // Runs backwards because erasing shifts the later entries down: if entry 1 of 3 ends, entry 2
    // moves to 1, already stepped, and 0 comes next. The index is signed, so an empty list starts
    // at -1 and ends at once.
    for (auto i = std::ssize(activeProjectiles) - 1; i >= 0; --i) {
        if (activeProjectiles[i]->ManualUpdate()) {
            activeProjectiles.erase(activeProjectiles.begin() + i);
        }
    }
}

}  // namespace gorath
