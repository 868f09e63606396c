/*
 * Fills the machine's description from the system and the environment as the object is
 * constructed.
 */
#include "platform/sdk/SystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/scene/World.h"

namespace gorath {
namespace {

std::string LocaleOfEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset: LC_ALL="" with LANG="C" gives "C".
        if (value && *value) return value;
    }
    return {};
}

}  // namespace

SystemInfo& SystemInfo::current() {
    return World::Get<SystemInfo>();
}

// Shifting by 20 turns bytes into megabytes: 2097152 pages of 4096 bytes give 8192.
SystemInfo::SystemInfo()
    : processorCount(static_cast<int>(std::thread::hardware_concurrency())),
      systemMemorySize(static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20)),
      locale(LocaleOfEnvironment()) {
    utsname system{};
    // On failure the name stays "<unknown>" and the texts below stay empty.
    if (uname(&system) != 0) return;
    deviceModel = std::string(system.sysname) + ' ' + system.machine;
    deviceName = system.nodename;
    kernelRelease = system.release;
    operatingSystem = std::string(system.sysname) + ' ' + system.release;
    processorType = system.machine;
}

}  // namespace gorath
