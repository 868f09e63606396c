#pragma once

#include <memory>

#include "base/Ref.h"
#include "base/math/Curve.h"
#include "battle/simulation/projectiles/SiegeArc.h"
#include "engine/scene/Task.h"
#include "foundation/pools/Poolable.h"

namespace gorath {

class CannonBulletServerController;
class CannonController;
class Material;
class PlayerController;

/// A cannon ball that is lobbed from a tower at a village. The towers' ordinary shots do not use
/// it: they are an impact effect and a timer.
class CannonBulletController : public Poolable {
public:
    static void Describe(Fields<CannonBulletController>& fields);

    /// `playerID` is the shooter. The ball lands at `impactTime` on the match clock.
    void Init(CannonController& cannon, int playerID, Vector3 startPosition, Vector3 endPosition,
              double impactTime, bool overcharged);

    Ref<CannonBulletServerController> serverController;
    Ref<CannonController> cannonSender;
    Ref<PlayerController> targetPlayer;
    bool isOvercharged = false;

private:
    void Awake() override;
    Task CoFly(SiegeArc arc, float duration);
    void OnBulletImpact();

    /// For the local player's balls, and for the other's.
    std::shared_ptr<Material> matPlayerOne;
    std::shared_ptr<Material> matPlayerTwo;
    Curve easeCurve;
};

/// The master client's half of a CannonBulletController.
class CannonBulletServerController : public Component {
public:
    void DealDamageToVillage() const;

    Ref<CannonBulletController> cannonBulletController;
};

}  // namespace gorath
