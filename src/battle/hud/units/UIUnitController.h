#pragma once

#include <string>

#include "foundation/pools/Poolable.h"

namespace gorath {

class Image;
class Text;
class Transform;
class UIFollowWorldObject;
class UIUnitHPManager;
class UnitController;

/// The overlay of one unit: its health as dots, a crosshair while a spell is aimed at it, and the
/// name of a spell that has struck it.
class UIUnitController : public Poolable {
public:
    static void Describe(Fields<UIUnitController>& fields);

    void Init(UnitController& unit);
    /// After the unit has changed lanes.
    void ScaleToLane(UnitController& unit);
    void UpdateHitPoints(int current, int max);
    /// Bursts every dot and stops following.
    void RemoveHitPoints();
    void ManualUpdate();
    /// `local` tells whose spell it was.
    void ShowTextFeedback(const std::string& text, bool local);
    void ToggleCrosshairs(bool on);

    Ref<UIUnitHPManager> unitHPManager;
    Ref<UnitController> unitController;
    Ref<UIFollowWorldObject> followGameObject;
    Ref<Transform> crosshairTransform;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Follow(const UnitController& unit, float side);

    /// From the offsets of a unit's design record to the canvas's units.
    float heightMultiplier = 1.8f;
    float allScaleMultiplier = 44;
    Ref<Transform> hpTransform;
    Ref<Image> imageCrosshairBackground;
    Ref<Text> textFeedback;
};

}  // namespace gorath
