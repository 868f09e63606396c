#include "backend/InstallationInfo.h"

#include "base/codec/Guid.h"
#include "engine/storage/Preferences.h"

namespace gorath::InstallationInfo {
namespace {

constexpr const char* PLAYERPREFS_KEY_INSTALLATION_ID = "Vexlo.Common.Backend.Installation.id";

}  // namespace

std::string id() {
    if (Preferences::GetString(PLAYERPREFS_KEY_INSTALLATION_ID).empty()) {
        Preferences::SetString(PLAYERPREFS_KEY_INSTALLATION_ID, Guid::NewGuid().ToString());
        Preferences::Save();
    }
    return Preferences::GetString(PLAYERPREFS_KEY_INSTALLATION_ID);
}

}  // namespace gorath::InstallationInfo
