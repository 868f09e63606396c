/*
 * Keeps in one map, for each host name, the moment its back-off ends and the length of the last
 * wait.
 */
#include "backend/http/internal/Hosts.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace gorath::http::Hosts {
namespace {

struct HostData {
    DateTime backOffUntil;
    double lastBackOffDuration = 0;
};

std::mutex mutex;
std::map<std::string, HostData> _hostData;

double SecondsUntil(DateTime moment) {
    return std::max(0.0, (moment - DateTime::UtcNow()).totalSeconds());
}

}  // namespace

double GetBackOffSeconds(const std::string& host) {
    const std::scoped_lock lock(mutex);
    const auto found = _hostData.find(host);
    return found == _hostData.end() ? 0 : SecondsUntil(found->second.backOffUntil);
}

void BackOff(const std::string& host, double minTime, double maxTime) {
    const std::scoped_lock lock(mutex);
    HostData& data = _hostData[host];
    // With limits of 1 and 60 seconds, calls in a row wait 1, 2, 4, 8, 16, 32 and then 60: a last
    // duration of 0 is lifted to the minimum, and 64 is cut to the maximum.
    data.lastBackOffDuration = std::min(std::max(2 * data.lastBackOffDuration, minTime), maxTime);
    data.backOffUntil = DateTime::UtcNow().AddSeconds(data.lastBackOffDuration);
}

void BackOff(const std::string& host, DateTime until) {
    const std::scoped_lock lock(mutex);
    until = until.ToUniversalTime();
    // The time left becomes the base of the next doubling; a moment already past stores 0.
    _hostData[host] = {until, SecondsUntil(until)};
}

// Takes no lock here, since the overload it calls locks the same non-recursive mutex.
void BackOff(const std::string& host, double seconds) {
    BackOff(host, DateTime::UtcNow().AddSeconds(seconds));
}

void DontBackOff(const std::string& host) {
    const std::scoped_lock lock(mutex);
    const auto found = _hostData.find(host);
    if (found != _hostData.end()) found->second = {DateTime::MinValue, 0};
}

}  // namespace gorath::http::Hosts
