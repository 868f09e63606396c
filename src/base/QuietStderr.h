#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace gorath {

/// Discards the process's error output while it lives. For probing system libraries, which print
/// pages about every device that they do not find.
class QuietStderr {
public:
    QuietStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        if (saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    ~QuietStderr() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace gorath
