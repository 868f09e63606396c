#pragma once

#include <sys/types.h>

#include <string>

namespace gorath {

/// An X server of its own, which windows open on for as long as this lives.
class VirtualDesktop {
public:
    /// The screen must be large enough for the windows opened on it.
    explicit VirtualDesktop(int width = 1024, int height = 768);
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;
    ~VirtualDesktop();

    /// Runs xdotool with these arguments and waits for it.
    void Do(const std::string& arguments) const;
    /// Runs xdotool with these arguments and returns what it printed.
    std::string Ask(const std::string& arguments) const;

private:
    pid_t server = 0;
};

}  // namespace gorath
