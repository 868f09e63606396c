#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

#include "base/Log.h"

namespace gorath {

/// Runs `work` in a child process as a user who owns nothing here, as when the game is started by
/// someone other than the owner of its files, and gives back what it returned or the error that
/// escaped it. Tests run as root, whom no file's mode keeps out, and a child can give that up.
/// Only what `work` returns comes back: the child's log stays in the child.
inline std::string AsAnotherUser(const std::function<std::string()>& work) {
    constexpr uid_t nobody = 65534;
    int ends[2] = {-1, -1};
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        Log::SetConsoleLevel(std::nullopt);
        std::string said;
        if (setgid(nobody) != 0 || setuid(nobody) != 0) {
            said = "cannot become another user";
        } else {
            try {
                said = work();
            } catch (const std::exception& error) {
                said = std::string("raised: ") + error.what();
            }
        }
        for (std::size_t sent = 0; sent < said.size();) {
            const ssize_t wrote = write(ends[1], said.data() + sent, said.size() - sent);
            if (wrote <= 0) break;
            sent += static_cast<std::size_t>(wrote);
        }
        _exit(0);
    }
    close(ends[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) said.append(buffer, got);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return said;
}

}  // namespace gorath
