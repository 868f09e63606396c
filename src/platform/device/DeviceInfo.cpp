/*
 * Reads the system and screen figures once, when the World first creates the object, and reduces
 * them to a few classes. The static tests read those figures directly, so the constructor can use
 * them before its members are set.
 */
#include "platform/device/DeviceInfo.h"

#include "base/text/Parse.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "platform/sdk/SystemInfo.h"

namespace gorath {
namespace {

constexpr float assumedDpi = 300;
constexpr float tabletInches = 6;
constexpr int mediumHeight = 500;
constexpr int largeHeight = 900;

DeviceInfo::FormFactor FormFactorOfScreen() {
    using enum DeviceInfo::FormFactor;
    // Tested first, so a tablet gets this class whatever its height in pixels.
    if (DeviceInfo::isTablet()) return iPad;
    if (Screen::height() < mediumHeight) return small;
    return Screen::height() < largeHeight ? medium : large;
}

/// The 7 of "ARMv7 Processor rev 7 (v7l)"; 0 when there is none.
int RevisionOf(std::string_view processor) {
    // In the example, cutting at "rev" and trimming leaves "7 (v7l)", and the cut at the space
    // leaves "7". Text must follow the number, otherwise the result is 0.
    const auto [number, rest] = Str::Cut(Str::Trim(Str::Cut(processor, "rev").second), " ");
    return rest.empty() ? 0 : TryParse<int>(number).value_or(0);
}

}  // namespace

const DeviceInfo& DeviceInfo::Instance() {
    return World::Get<DeviceInfo>();
}

DeviceInfo::DeviceInfo()
    : performanceLevel(isDeviceLowPerformance() ? PerformanceLevel::Low : PerformanceLevel::High),
      deviceModel(SystemInfo::current().deviceModel),
      dpi(SystemInfo::current().dpi > 0 ? SystemInfo::current().dpi : assumedDpi),
      formFactor(FormFactorOfScreen()),
      isHighres(Screen::height() >= mediumHeight && Screen::width() > 320) {}

bool DeviceInfo::isTablet() {
    const float reportedDpi = SystemInfo::current().dpi;
    // The diagonal in pixels over the dots per inch gives inches: 1920 by 1200 at 224 is about
    // 10.1, a tablet; 1920 by 1080 at 400 is about 5.5, not one.
    return Screen::size().magnitude() / (reportedDpi > 0 ? reportedDpi : 1) >= tabletInches;
}

bool DeviceInfo::isDeviceLowPerformance() {
    const SystemInfo& system = SystemInfo::current();
    const bool isLateDualCore = system.processorCount >= 2 &&
                                RevisionOf(system.processorType) > 5 &&
                                system.graphicsMemorySize >= 250 && system.systemMemorySize >= 512;
    // Four cores or more are never low. Two or three escape only by meeting every condition above,
    // and a single core cannot.
    return system.processorCount <= 3 && !isLateDualCore;
}

}  // namespace gorath
