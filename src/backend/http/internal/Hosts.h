#pragma once

#include <string>

#include "base/time/DateTime.h"

/// Which hosts are being left alone for a while, by name and whatever the port. Safe from any
/// thread.
namespace gorath::http::Hosts {

/// 0 when the host may be contacted.
double GetBackOffSeconds(const std::string& host);

/// Backs off for twice as long as last time, within these limits in seconds.
void BackOff(const std::string& host, double minTime, double maxTime);
void BackOff(const std::string& host, DateTime until);
void BackOff(const std::string& host, double seconds);

/// Ends the back-off and the doubling.
void DontBackOff(const std::string& host);

}  // namespace gorath::http::Hosts
