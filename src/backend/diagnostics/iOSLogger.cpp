#include "backend/diagnostics/iOSLogger.h"

#include <fstream>

#include "base/text/Format.h"
#include "base/text/Str.h"
#include "base/time/DateTime.h"
#include "engine/storage/UserFolders.h"

namespace gorath::iOSLogger {
namespace {

constexpr std::uintmax_t largestLog = 200 * 1024 * 1024;

void ClearIfFull(const std::filesystem::path& path) {
    std::error_code error;
    if (file_size(path, error) <= largestLog || error) return;
    Log::Info("Clearing error log because it has reached the max allowed size.");
    if (!remove(path, error)) Log::Error("Cannot clear error log\n" + error.message());
}

}  // namespace

void LogErrorToFile(std::string_view condition, std::string_view stackTrace, LogLevel type) {
    if (type != LogLevel::Error) return;
    const std::filesystem::path path = UserFolders::Data() / "error.log";
    ClearIfFull(path);

    const DateTime now = DateTime::Now();
    std::ofstream file(path, std::ios::app);
    file << Format("---------- {0} on {1} at {2}\n", "Error", now.ToString("D"), now.ToString("T"))
         << condition << '\n'
         << (Str::IsBlank(stackTrace) ? "No stack trace."
                                      : Format("\nStack trace:\n{0}", stackTrace))
         << "\n\n";
    if (!file.flush()) {
        Log::Error("Cannot record error message in error log\n" +
                   std::generic_category().message(errno));
    }
}

}  // namespace gorath::iOSLogger
