#pragma once

#include <string>

#include "base/Action.h"

/// What only the device knows or does. On a platform without a bridge every answer is "unknown".
/// Main thread only.
namespace gorath::DeviceUtility {

/// Makes a new bridge for the platform. Anything asked before that does it too, with a warning.
void Init();
bool IsSupportedOnPlatform();

/// `onDismissed` is given the text of the button that was pressed.
void ShowNativePopup(std::string title, std::string message, std::string dismissButton,
                     Action<std::string> onDismissed);
void ShowNativePopup(std::string title, std::string message, std::string dismissButton,
                     std::string optionalButton1, Action<std::string> onDismissed);
void ShowNativePopup(std::string title, std::string message, std::string dismissButton,
                     std::string optionalButton1, std::string optionalButton2,
                     Action<std::string> onDismissed);

/// Does nothing before `Init`.
void SetDeviceClipBoard(const std::string& text);
void SetKeyboardReturnType(int returnKeyType);

/// These two throw when there is no such folder. Neither ends in a slash.
std::string GetUserDataPath();
std::string GetCachePath();

std::string GetDeviceIdentifier();
std::string GetBundleVersion();
/// "de-DE", or a bare language such as "fr".
std::string GetLocale();
std::string GetOSVersion();
std::string GetOSIdentifier();
std::string GetBuildIdentifier();

/// Memory is in megabytes; 0 is unknown.
int GetDeviceFreeMemory();
int GetCurrentMemoryUsage();
int GetPeakMemoryUsage();
int GetMemoryUsageLimit();

/// In percent; -1 is unknown.
int GetBatteryLevel();

/// Disk space is in megabytes; -1 is unknown.
int GetFreeDiskSpace();
int GetTotalDiskSpace();

bool hasPhysicalBackButton();
std::string GetAndroidExternalSavePath();
int GetAndroidApiLevel();
int GetAndroidVersionCode();
std::string GetAndroidAdvertisingID();
bool isKindleDevice();
bool isFlexionDevice();
bool GetIOSOtherAudioPlaying();

}  // namespace gorath::DeviceUtility
