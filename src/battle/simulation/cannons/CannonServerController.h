#pragma once

#include "base/Ref.h"
#include "engine/scene/Component.h"

namespace gorath {

class CannonController;
class UnitController;

/// A tower's authority: on the master client it finishes or aborts captures and fires the shots.
class CannonServerController : public Component {
public:
    void ManualUpdate();

    /// A shot lands on the opponent of the player who owned the tower when it was fired.
    void DealDamageToVillage(int ownerID);

private:
    void Awake() override;
    void EvaluateCapture();
    bool IsStillCapturing(const UnitController& unit) const;
    void Attack();

    Ref<CannonController> cannonController;
};

}  // namespace gorath
