/*
 * Loads one model per unit kind into a unit's model holder, spread over frames. PrepareVisuals
 * awaits LoadMesh for one kind after another, and only then has the holder list and hide what it
 * received. A kind whose model can't be loaded gets the fallback model under its own ID.
 */
#include "battle/presentation/units/model/UnitVisualPreparationController.h"

#include <memory>
#include <string>

#include "backend/Error.h"
#include "base/Log.h"
#include "base/reflect/Fields.h"
#include "battle/match/players/PlayerController.h"
#include "battle/presentation/units/model/ModelInfo.h"
#include "battle/presentation/units/model/UnitModelController.h"
#include "battle/simulation/units/UnitController.h"
#include "engine/scene/Resources.h"
#include "gamedata/InterfaceStaticData.h"
#include "gamedata/units/UnitData.h"

namespace gorath {
namespace {

constexpr const char* fallbackPath = "Units/Models/Giant/small_minion";

}  // namespace

GORATH_REGISTER(UnitVisualPreparationController);

Task UnitVisualPreparationController::PrepareVisuals(Ref<PlayerController> player,
                                                     Ref<UnitController> unit) {
    unitController = unit;
    gorathID = player->gorathData()->ID;
    // A copy of the list, which keeps the kinds alive across the frames that the loads take.
    const auto kinds = InterfaceStaticData::units();
    for (const std::shared_ptr<UnitData>& kind : kinds) {
        // A kind without a path goes straight to the fallback, with no error logged.
        const std::string path =
            kind->modelPath.empty() ? fallbackPath : UnitModelController::GetModelPath(*kind);
        co_await LoadMesh(unit->modelController, path, kind->ID);
    }
    unit->modelController->LocateModelInfos();
}

Task UnitVisualPreparationController::LoadMesh(Ref<UnitModelController> holder, std::string path,
                                               int kindID) {
    const auto request = Resources::LoadAsync<ModelInfo>(path);
    while (!request->isDone) co_await NextFrame();
    if (request->asset) {
        holder->AddModel(*request->asset, kindID);
    } else if (path != fallbackPath) {
        Log::Error("Couldnt find a unit model here: " + path +
                   " I will use small_minion as a fallback");
        // The kind's ID is kept, so a lookup for kind 7 finds the fallback copy marked 7. The path
        // check above ends the recursion: if the fallback itself fails, the kind gets no model.
        co_await LoadMesh(holder, fallbackPath, kindID);
    }
}

}  // namespace gorath
