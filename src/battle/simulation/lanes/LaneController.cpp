/*
 * Turns a row of scene points into a lane that is measured by distance. `Init` stores the points,
 * builds the running distances from them, places the object and then starts the conditions and the
 * effects view, which `Awake` must have found by then. Lookups go from a distance back to a scene
 * point through the two parallel lists `nodes` and `distances`.
 */
#include "battle/simulation/lanes/LaneController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/reflect/Fields.h"
#include "battle/simulation/conditions/ConditionController.h"
#include "battle/simulation/lanes/LaneLooks.h"
#include "engine/scene/Transform.h"

namespace gorath {

GORATH_REGISTER(LaneController);

void LaneController::Awake() {
    conditionController = GetComponentInChildren<ConditionController>();
    vfxController = GetComponentInChildren<LaneLooks>();
}

void LaneController::Init(int id, std::vector<Vector3> laneNodes) {
    if (laneNodes.size() < 2) throw std::invalid_argument("A lane needs at least two points");
    laneID = id;
    nodes = std::move(laneNodes);
    CalculateNodeDistances();
    PositionLaneController();
    conditionController->Init();
    vfxController->Init(*this);
}

void LaneController::CalculateNodeDistances() {
    // Running totals, one per node: gaps of 3 and 4 give 0, 3, 7. The last entry is the lane's
    // length.
    distances.assign(1, 0);
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        distances.push_back(distances.back() + Vector3::Distance(nodes[i - 1], nodes[i]));
    }
}

void LaneController::PositionLaneController() {
    transform()->SetPosition({0, (nodes.front().y + nodes.back().y) * 0.5f, nodes.front().z});
}

void LaneController::ManualUpdate() {
    conditionController->ManualUpdate();
    vfxController->ManualUpdate();
}

Vector3 LaneController::GetLanePosition(float distance, bool isLocalPlayer) const {
    const float fromOwner = std::clamp(distance, 0.0f, maxDistance());
    // The polyline starts at the local end, so the remote player's distance is turned round: on a
    // lane of 20, its 5 is looked up at 15.
    const float d = isLocalPlayer ? fromOwner : maxDistance() - fromOwner;
    for (std::size_t i = 1; i < distances.size(); ++i) {
        // The strict comparison passes over nodes that share a position, so the division below
        // never meets a zero gap. A `d` equal to the full length matches no entry and ends at the
        // last node.
        if (distances[i] > d) {
            const float fraction = (d - distances[i - 1]) / (distances[i] - distances[i - 1]);
            return nodes[i - 1] + (nodes[i] - nodes[i - 1]) * fraction;
        }
    }
    return nodes.back();
}

Vector3 LaneController::GetVillageEntrancePosition(bool isLocalPlayer) const {
    return GetLanePosition(1, isLocalPlayer);
}

void LaneController::Normalize(float distance) {
    const float factor = distance / maxDistance();
    for (float& nodeDistance : distances) nodeDistance *= factor;
    // Exactly, whatever the rounding: units keep their lane position when they change lane.
    distances.back() = distance;
}

}  // namespace gorath
