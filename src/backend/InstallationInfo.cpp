#include "backend/InstallationInfo.h"

#include "base/codec/Guid.h"
#include "engine/storage/Preferences.h"

namespace gorath::InstallationInfo {
namespace {

constexpr const char* PLAYERPREFS_KEY_INSTALLATION_ID = "Vexlo.Common.Backend.Installation.id";

}  // namespace

// Read from the preferences each time rather than kept aside: they are in memory already, and
// preferences that are replaced, as a test does to play two installations, give their own id at
// once.
std::string id() {
    if (Preferences::GetString(PLAYERPREFS_KEY_INSTALLATION_ID).empty()) {
        Preferences::SetString(PLAYERPREFS_KEY_INSTALLATION_ID, Guid::NewGuid().ToString());
        Preferences::Save();
    }
    return Preferences::GetString(PLAYERPREFS_KEY_INSTALLATION_ID);
}

}  // namespace gorath::InstallationInfo
