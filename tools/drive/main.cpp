/*
 * Runs one command from the command line, prints its JSON report to standard output and turns the
 * report's error count into the exit code. If parsing yields an exit code instead, no command
 * runs.
 */
#include <iostream>

#include "base/Log.h"
#include "drive/Command.h"
#include "drive/Options.h"

using namespace gorath;

int main(int argc, char** argv) {
    const auto parsed = drive::ParseCommandLine(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    const auto& [name, arguments, isVerbose] = std::get<drive::Invocation>(parsed);

    Log::SetConsoleLevel(isVerbose ? LogLevel::Info : LogLevel::Warning);
    const Json report = drive::Run(name, arguments);
    std::cout << report.ToString() << '\n';
    return report.At("errors").AsInteger() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
