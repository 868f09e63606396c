#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace gorath {

/// Warnings about the links of one address, at most one a minute for each: many links of one
/// address are refused or ended at once, and a line for each would bury the rest of the log. The
/// next line written says how many were left out.
class AddressNotices {
public:
    /// Writes "ADDRESS: what" unless a line about that address was written less than a minute ago.
    void Warn(const std::string& address, std::string_view what, double now);

private:
    struct Notice {
        double nextTime = 0;
        int leftOut = 0;
    };

    std::unordered_map<std::string, Notice> notices;
};

}  // namespace gorath
