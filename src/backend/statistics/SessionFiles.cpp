/*
 * Looks after the stored session files, which are recognised by a save time in their names.
 * CleanupUnsentFiles thins them out, and Upload posts them in the order of its list and removes
 * those that are done with. An upload works on its own list of paths, and its atomic `isRunning`
 * is how the pass is ended early and how its end is reported.
 */
#include "backend/statistics/SessionFiles.h"

#include <algorithm>

#include "backend/http/VexloWebClient.h"
#include "backend/http/WebClient.h"
#include "backend/json/JsonSettings.h"
#include "backend/statistics/Statistics.h"
#include "base/Log.h"
#include "foundation/storage/FileUtil.h"
#include "foundation/text/TimeUtility.h"

namespace gorath::Statistics {
namespace {

namespace fs = std::filesystem;

const TimeSpan DATA_EXPIRE_TIME(28 * TimeSpan::TicksPerDay);
constexpr std::size_t MAX_UNSENT_FILES = 25;

struct SessionFileInfo {
    fs::path file;
    Guid sessionId;
};

std::optional<DateTime> SaveTimeOf(const fs::path& file) {
    return TimeUtility::TryParseSortableNumber(file.filename().string());
}

std::optional<Guid> ReadSessionId(const fs::path& file) {
    try {
        return JsonSettings::Deserialize<Session>(AsText(FileUtil::Load(file))).SessionId;
    } catch (const std::exception&) {
        // A file that can't be loaded or parsed has no session, and the clean-up deletes it.
        return std::nullopt;
    }
}

void Discard(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    if (!error) return;
    Log::Error("[Statistics] CleanupUnsentFiles: Error handling file: " + file.string() + ", " +
               error.message());
}

// So 404 and 501 are final, while 408, 411, 429 and 503 leave the file for another try.
bool IsRefusedForGood(int status) {
    return (status >= 400 && status <= 415 && status != HTTPStatus::REQUEST_TIMEOUT &&
            status != HTTPStatus::LENGTH_REQUIRED) ||
           status == HTTPStatus::NOT_IMPLEMENTED ||
           status == HTTPStatus::HTTP_VERSION_NOT_SUPPORTED;
}

}  // namespace

std::vector<fs::path> ListSessionFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code missing;
    // With an error code given, a missing folder yields an empty list instead of an exception.
    for (const fs::path& file : fs::directory_iterator(folder, missing)) {
        if (SaveTimeOf(file)) files.push_back(file);
    }
    std::ranges::sort(files);
    return files;
}

void CleanupUnsentFiles(const fs::path& folder) {
    std::vector<SessionFileInfo> remaining;
    std::optional<Guid> lastExpiredSession;
    for (const fs::path& file : ListSessionFiles(folder)) {
        const std::optional<Guid> session = ReadSessionId(file);
        // Files come oldest first, so an expired one also condemns later files of its session:
        // with files 30 and 27 days old, both go. This lasts until another session's expired file
        // takes its place.
        if (session && DateTime::UtcNow() - *SaveTimeOf(file) > DATA_EXPIRE_TIME)
            lastExpiredSession = session;
        if (!session || session == lastExpiredSession) {
            Discard(file);
        } else {
            remaining.push_back({file, *session});
        }
    }
    // Each round drops the front file's session entirely, so none is left in part: of 26 files
    // with 3 in the oldest session, 23 remain. The id is captured by copy because erasing moves
    // other entries to the front.
    while (remaining.size() > MAX_UNSENT_FILES) {
        std::erase_if(remaining,
                      [oldest = remaining.front().sessionId](const SessionFileInfo& info) {
                          if (info.sessionId == oldest) Discard(info.file);
                          return info.sessionId == oldest;
                      });
    }
}

float Upload::SecondsLeft() const {
    return maximumSendTime -
           std::chrono::duration<float>(std::chrono::steady_clock::now() - startTime).count();
}

void Upload::Run() {
    for (const fs::path& file : files) {
        // With 10 seconds in all and a window of 3, no request starts once 7 have passed. A
        // maximum of 0 means no limit, so the time left, negative by then, is not looked at.
        if (!isRunning || (maximumSendTime > 0 && SecondsLeft() < requestTimeWindow)) break;
        std::error_code ignored;
        if (Post(file)) fs::remove(file, ignored);
    }
    isRunning = false;
}

bool Upload::Post(const fs::path& file) {
    const RequestPtr request = VexloWebClient::CreatePost(target);
    try {
        // The path must match the saved one, as the copy in memory belongs to that file alone.
        request->WithContent(file == lastSavedFilename ? lastSavedData : FileUtil::Load(file),
                             "application/json");
        WebClient::SendRequest(*request);
    } catch (const std::exception&) {
        return true;
    }

    const auto response = request->response();
    if (request->isSuccessful()) return true;
    // Tested before the final refusals, so even a 403 with this header keeps its file; the pass
    // goes on to the next one.
    if (response && !response->headers["Retry-After"].empty()) return false;
    if (response && IsRefusedForGood(response->status)) return true;
    // No response, or a status such as 500, keeps the file and ends the whole pass.
    isRunning = false;
    return false;
}

}  // namespace gorath::Statistics
