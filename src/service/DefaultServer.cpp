/*
 * Answers the settings request from the built-in design data, and turns each refused call into an
 * exception that names it.
 */
#include "service/DefaultServer.h"

#include <stdexcept>

#include "foundation/SafeInvoke.h"
#include "gamedata/GameData.h"
#include "gamedata/StaticDataManager.h"
#include "service/CurrentAbPercentages.h"

namespace gorath {

void DefaultServer::GetGameSettings(GameDataCallback callback) {
    const std::shared_ptr<StaticGameData> designData = StaticDataManager::ReadBuiltIn();
    // Init comes before the callback, so that code run by the callback finds the static data set.
    StaticDataManager::instance()->Init(designData);
    SafeInvoke(callback, DownloadResult::Success,
               GameData::Convert(designData, CurrentAbPercentages()));
}

void DefaultServer::Refuse(const char* call) {
    throw std::logic_error(std::string("Not implemented before a game service is chosen: ") + call);
}

}  // namespace gorath
