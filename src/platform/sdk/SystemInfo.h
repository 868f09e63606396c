#pragma once

#include <filesystem>
#include <string>

namespace gorath {

/// What is known of the machine. Zero or empty stands for unknown.
struct SystemInfo {
    /// Gathered on first use. A host that knows more, or a test, may write to it.
    static SystemInfo& current();

    SystemInfo();

    std::string deviceName = "<unknown>";
    std::string deviceModel;
    std::string kernelRelease;
    /// The system's name and release, as "Linux 6.1.0-18-amd64".
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    /// In megabytes.
    int systemMemorySize = 0;
    int graphicsMemorySize = 0;
    std::string graphicsDeviceName;
    float dpi = 0;
    std::filesystem::path cpuInfoFile = "/proc/cpuinfo";
    /// As the environment names it: "de_DE.UTF-8", "C".
    std::string locale;
};

}  // namespace gorath
