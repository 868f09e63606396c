#pragma once

namespace gorath {

class CannonController;
class Renderer;
class UnitController;

/// What a tower shows of its state: the gun leaning for its owner, the glow at its foot, its shot
/// and the overcharge. The tower's view implements it and the tower finds it among its children.
class CannonLooks {
public:
    /// `glow` may be null.
    virtual void Init(CannonController& cannon, Renderer* glow) = 0;
    /// Turns toward the unit's side in `time` seconds.
    virtual void ShowCapturing(float time, UnitController& capturingUnit) = 0;
    virtual void SetOwner(bool isLocalPlayer, bool isSpell) = 0;
    virtual void HardSetFullGlow(bool isLocal) = 0;
    virtual void ShowNeutralized() = 0;
    virtual void ShowAttack() = 0;
    virtual void StartOverCharge() = 0;
    virtual void CancelOverCharge() = 0;

protected:
    virtual ~CannonLooks() = default;
};

/// A tower's model, hidden until the islands have landed.
class CannonModelLooks {
public:
    virtual void SetShown(bool shown) = 0;

protected:
    virtual ~CannonModelLooks() = default;
};

/// The storm over the towers while one player holds all three.
class OverchargeLooks {
public:
    /// For `CannonManager::overChargingPlayer`.
    virtual void StartOvercharge() = 0;
    virtual void CancelOvercharge() = 0;
    /// Stops and hides it for good.
    virtual void GameEnded() = 0;

protected:
    virtual ~OverchargeLooks() = default;
};

}  // namespace gorath
