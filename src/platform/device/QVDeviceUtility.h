#pragma once

#include <string>
#include <string_view>

/// The raw facts about the hardware. What cannot be found out is empty or 0.
namespace gorath::QVDeviceUtility {

/// The kernel's description of the processors, and the value on its first line with that key.
std::string GetCpuInfo();
std::string GetCpuInfoValue(std::string_view key);
float GetCpuInfoValueAsFloat(std::string_view key);
int GetCpuInfoValueAsInt(std::string_view key);

int GetMaxCPUSpeedMhz();
int GetProcessorCount();
int GetLogicalProcessorCount();
/// Android's API level.
int GetAndroidVersion();

/// In megabytes.
int GetTotalMemory();
int GetTotalGpuMemory();

std::string GetVersion();

}  // namespace gorath::QVDeviceUtility
