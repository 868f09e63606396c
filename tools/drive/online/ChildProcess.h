#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gorath::drive {

/// Another of our programs, running beside this one. It does not outlive this object or process.
class ChildProcess {
public:
    /// `program` lies in this program's folder. All that it prints goes to the file `output`.
    ChildProcess(const std::string& program, std::vector<std::string> arguments,
                 std::filesystem::path output);
    ~ChildProcess() { Kill(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool isRunning();
    /// Without warning, as a crash would.
    void Kill();

    /// Kilobytes of one of the figures that /proc gives of its memory, such as "VmRSS" or "VmHWM";
    /// 0 once it has ended.
    long memoryKB(std::string_view figure);

    std::vector<std::string> lines() const;
    /// The first line so far that holds `text`.
    std::optional<std::string> FindLine(std::string_view text) const;

private:
    std::filesystem::path output;
    pid_t id = 0;
};

}  // namespace gorath::drive
