#pragma once

#include <string>

namespace gorath {

/// The size and speed of the device, in coarse classes.
class DeviceInfo {
public:
    enum class PerformanceLevel { Low, Medium, High };
    enum class FormFactor { iPhone, iPad, small, medium, large, iPhone5, iPhone6, iPhone6Plus };

    /// Worked out on first use.
    static const DeviceInfo& Instance();

    DeviceInfo();

    static bool isTablet();
    static bool isDeviceLowPerformance();
    static bool isKindleDevice() { return false; }

    PerformanceLevel performanceLevel;
    std::string deviceModel;
    float dpi;
    FormFactor formFactor;
    bool isHighres;
};

}  // namespace gorath
