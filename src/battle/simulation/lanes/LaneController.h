#pragma once

#include <vector>

#include "base/Ref.h"
#include "base/math/Vector3.h"
#include "engine/scene/Component.h"

namespace gorath {

class ConditionController;
class LaneLooks;

/// One lane: a polyline from the local island to the remote one. A position on it is a distance
/// from its owner's end, and so the same number on both peers although their scenes are mirrored.
class LaneController : public Component {
public:
    /// Needs at least two nodes.
    void Init(int id, std::vector<Vector3> laneNodes);
    void ManualUpdate();

    /// `distance` is clamped to the lane.
    Vector3 GetLanePosition(float distance, bool isLocalPlayer) const;
    /// Just outside that player's own village.
    Vector3 GetVillageEntrancePosition(bool isLocalPlayer) const;

    /// The lane's length, in lane distance.
    float maxDistance() const { return distances.back(); }
    /// Stretches lane distance so that the lane is `distance` long; its nodes stay.
    void Normalize(float distance);

    /// The true length against the last lane's; whatever stands in the lane is scaled by it.
    float GetLogicalScaleFactor() const { return logicalScaleFactor; }
    void SetLogicalScaleFactor(float factor) { logicalScaleFactor = factor; }
    float GetVisualScaleFactor() const { return visualScaleFactor; }
    void SetVisualScaleFactor(float factor) { visualScaleFactor = factor; }

    /// Also the network id of the lane's tower.
    int laneID = 0;
    std::vector<Vector3> nodes;
    Ref<ConditionController> conditionController;
    // The lane's effects view, held by the interface it implements so that the simulation builds
    // without the views.
    Ref<LaneLooks> vfxController;

private:
    void Awake() override;
    void CalculateNodeDistances();
    void PositionLaneController();

    /// From the first node to each node.
    std::vector<float> distances{0};
    float logicalScaleFactor = 1;
    float visualScaleFactor = 1;
};

}  // namespace gorath
