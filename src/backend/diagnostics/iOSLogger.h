#pragma once

#include <string_view>

#include "base/Log.h"

namespace gorath::iOSLogger {

/// Appends an error to "error.log" in the data folder, which starts afresh beyond 200 MiB.
void LogErrorToFile(std::string_view condition, std::string_view stackTrace, LogLevel type);

}  // namespace gorath::iOSLogger
