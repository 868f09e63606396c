#pragma once

#include <string>
#include <vector>

#include "base/time/TimeSpan.h"

namespace gorath {

/// One row of the diagnostics screen: a section title, or a fact with its value.
struct SecretCellObject {
    std::string title;
    std::string data;
    std::string header;
    bool isTextCell = false;

    bool operator==(const SecretCellObject&) const = default;
};

/// The facts about the build, the player, the device, the clocks and the hardware.
namespace DiagnosticFacts {

inline constexpr const char* HEADER_PLUGIN = "Plugin Information";
inline constexpr const char* HEADER_GENERAL = "General Information";
inline constexpr const char* HEADER_DEVICE = "Device Information";
inline constexpr const char* HEADER_TIME = "Time";
inline constexpr const char* HEADER_HARDWARE = "Hardware";

/// Every section in order, each a title row followed by its facts.
std::vector<SecretCellObject> Collect();

/// "GMT+02:00", "GMT00:00", "GMT-05:00": whole hours, a half hour rounded away from zero.
std::string TimeZoneText(TimeSpan offset);

/// One line "title: value" per fact, leaving out the section titles.
std::string CopyText(const std::vector<SecretCellObject>& rows);

/// The position of the last title row with that header; -1 when there is none.
int SectionPosition(const std::vector<SecretCellObject>& rows, const std::string& header);

}  // namespace DiagnosticFacts

}  // namespace gorath
