/*
 * Reads hardware facts from the kernel's processor text, the system information and, on a phone,
 * Java. The processor getters build on each other: the text is read, searched for a key, then
 * parsed as a number. Nothing is cached, so each such lookup reads the file again.
 */
#include "platform/device/QVDeviceUtility.h"

#include <algorithm>
#include <fstream>

#include "base/math/Math.h"
#include "base/text/Parse.h"
#include "platform/device/DeviceUtility.h"
#include "platform/sdk/JavaBridge.h"
#include "platform/sdk/Platform.h"
#include "platform/sdk/SystemInfo.h"

namespace gorath::QVDeviceUtility {
namespace {

constexpr int lastSingleCoreApiLevel = 10;

bool UsesOneCoreOnly() {
    // The rule of the old SDK levels is the phone's alone: off the phone there is no SDK level,
    // and reading none as level 0 would count every desktop as a single core.
    return Platform::java() && GetAndroidVersion() <= lastSingleCoreApiLevel;
}

}  // namespace

std::string GetCpuInfo() {
    // If the file can't be opened, the loop reads no line and the result is empty.
    std::ifstream file(SystemInfo::current().cpuInfoFile);
    std::string text;
    for (std::string line; std::getline(file, line);) text += line + '\n';
    return text;
}

std::string GetCpuInfoValue(std::string_view key) {
    for (const std::string& line : Str::Split(GetCpuInfo(), "\n")) {
        const auto [name, rest] = Str::Cut(line, ":");
        // "cpu MHz : 2400.12" gives "2400.12" for the key "cpu MHz". The first match wins, so with
        // several processors listed the first one answers.
        if (Str::Trim(name) == key) return std::string(Str::Trim(Str::Cut(rest, ":").first));
    }
    return {};
}

float GetCpuInfoValueAsFloat(std::string_view key) {
    // A missing key gives an empty text, which fails to parse and becomes 0.
    return TryParse<float>(GetCpuInfoValue(key)).value_or(0);
}

int GetCpuInfoValueAsInt(std::string_view key) {
    return TryParse<int>(GetCpuInfoValue(key)).value_or(0);
}

int GetMaxCPUSpeedMhz() {
    return std::max(Math::FloorToInt(GetCpuInfoValueAsFloat("cpu MHz")), 0);
}

int GetProcessorCount() {
    // Gives 0, not 1, when the text has no "cpu cores" line, so don't divide by it unchecked.
    return UsesOneCoreOnly() ? 1 : GetCpuInfoValueAsInt("cpu cores");
}

int GetLogicalProcessorCount() {
    return UsesOneCoreOnly() ? 1 : SystemInfo::current().processorCount;
}

int GetAndroidVersion() {
    IJavaBridge* java = Platform::java();
    return java ? JavaCast<int>(java->GetStatic("android.os.Build$VERSION", "SDK_INT")) : 0;
}

int GetTotalMemory() {
    return SystemInfo::current().systemMemorySize;
}

int GetTotalGpuMemory() {
    return SystemInfo::current().graphicsMemorySize;
}

std::string GetVersion() {
    return DeviceUtility::GetBundleVersion();
}

}  // namespace gorath::QVDeviceUtility
