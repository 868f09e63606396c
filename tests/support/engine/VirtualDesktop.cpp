/*
 * Runs an Xvfb display in a child process for as long as the object lives, and controls it with
 * xdotool commands. DISPLAY and the SDL driver are set for the whole process, so the object must
 * exist before SDL starts its video.
 */
#include "support/engine/VirtualDesktop.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace gorath {

VirtualDesktop::VirtualDesktop(int width, int height) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
    const std::string writeEnd = std::to_string(ends[1]);
    // A size of 1136 by 640 becomes "1136x640x24", with 24 bits of colour.
    const std::string screen = std::to_string(width) + 'x' + std::to_string(height) + "x24";
    server = fork();
    if (server == 0) {
        // Ends the server even if the test program dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    // With this end still open here, the read below would never finish if Xvfb failed to start.
    close(ends[1]);

    // The server names the display that it chose once it is ready.
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    // No digit arrived before the pipe closed; "99" and a newline would have given ":99".
    if (display == ":") throw std::runtime_error("Cannot start Xvfb");
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDesktop::~VirtualDesktop() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    unsetenv("DISPLAY");
    kill(server, SIGTERM);
    // Collects the ended child, so that no zombie process remains.
    waitpid(server, nullptr, 0);
}

void VirtualDesktop::Do(const std::string& arguments) const {
    if (std::system(("xdotool " + arguments).c_str()) != 0) {
        throw std::runtime_error("xdotool failed: " + arguments);
    }
}

// The output is returned as printed, line endings included.
std::string VirtualDesktop::Ask(const std::string& arguments) const {
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("xdotool " + arguments).c_str(), "r"),
                                                     pclose);
    if (!pipe) throw std::runtime_error("xdotool failed: " + arguments);
    std::string printed;
    char buffer[256];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe.get())) {
        printed.append(buffer, count);
    }
    return printed;
}

}  // namespace gorath
