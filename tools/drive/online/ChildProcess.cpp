#include "drive/online/ChildProcess.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <system_error>

#include "base/text/Str.h"

namespace gorath::drive {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           std::filesystem::path outputFile)
    : output(std::move(outputFile)) {
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    id = fork();
    if (id < 0) throw std::system_error(errno, std::generic_category(), "Cannot start " + program);
    if (id > 0) return;

    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(file, STDOUT_FILENO);
    dup2(file, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(EXIT_FAILURE);
}

bool ChildProcess::isRunning() {
    if (id > 0 && waitpid(id, nullptr, WNOHANG) != 0) id = 0;
    return id > 0;
}

void ChildProcess::Kill() {
    if (!isRunning()) return;
    kill(id, SIGKILL);
    waitpid(id, nullptr, 0);
    id = 0;
}

long ChildProcess::memoryKB(std::string_view figure) {
    if (!isRunning()) return 0;
    std::ifstream file("/proc/" + std::to_string(id) + "/status");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(figure) && line[figure.size()] == ':')
            return std::stol(line.substr(figure.size() + 1));
    }
    return 0;
}

std::vector<std::string> ChildProcess::lines() const {
    std::vector<std::string> whole;
    std::ifstream file(output);
    for (std::string line; std::getline(file, line) && !file.eof();) whole.push_back(line);
    return whole;
}

std::optional<std::string> ChildProcess::FindLine(std::string_view text) const {
    for (const std::string& line : lines()) {
        if (Str::Contains(line, text)) return line;
    }
    return std::nullopt;
}

}  // namespace gorath::drive
