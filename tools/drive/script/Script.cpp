/*
 * Turns script text into calls of registered verbs and steps the game while they run. The files of
 * verbs add to one shared table during static initialization; Run then splits the text into lines,
 * and each line is cut into words, looked up and checked against its usage before its function is
 * called. Failures travel as exceptions and gain the script's name and line number on the way out.
 * Verbs advance the game through StepFrame and StepUntil.
 */
#include "drive/script/Script.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <stdexcept>

#include "base/text/Str.h"
#include "drive/Command.h"
#include "drive/Options.h"
#include "foundation/flow/ThreadPooling.h"

namespace gorath::drive {
namespace {

std::map<std::string, Script::Verb>& verbs() {
    // Built at the first call, because registrations in other files run during static
    // initialization, whose order across files is not fixed.
    static std::map<std::string, Script::Verb> table;
    return table;
}

Script::Words SplitWords(std::string_view line) {
    Script::Words words;
    std::istringstream stream{std::string(line)};
    // Only a '#' at the start of a word begins a comment: a#b stays whole, and a quoted "#1" is a
    // word since its first character is the quote.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

bool FitsUsage(const Script::Words& words, const std::string& usage) {
    const Script::Words pattern = SplitWords(usage);
    // For "wait-for OBJECT [SECONDS]" the pattern has 3 words, 1 of them optional, so 2 or 3 words
    // fit. "launch [OPTION...]" needs 1 and has no upper limit.
    const auto optional = std::ranges::count(pattern, '[', [](auto& word) { return word.front(); });
    return std::ssize(words) >= std::ssize(pattern) - optional &&
           (words.size() <= pattern.size() || usage.ends_with("...]"));
}

void RunFile(const Arguments& arguments, Json& report) {
    const std::string& path = arguments.Text("FILE");
    std::ifstream file(path);
    if (!file) throw std::runtime_error("Cannot read " + path);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    Script(arguments.Number<std::uint64_t>("--seed"), report).Run(text, path);
}

const bool isRegistered = Register(Command{
    "script",
    "Play the game from a script",
    {{"FILE", "The script; see docs/testing.md", "", Values::FileToRead()},
     {"--seed", "Seed of the random generator", "1", Values::Seed()}},
    RunFile,
});

}  // namespace

bool Script::Register(std::vector<Verb> list) {
    for (Verb& verb : list) {
        const std::string name = SplitWords(verb.usage).front();
        // The name is taken from the usage before the verb is moved into the table. A second verb
        // of the same name replaces the first.
        verbs()[name] = std::move(verb);
    }
    return true;
}

void Script::Run(std::string_view text, std::string_view name) {
    int number = 0;
    for (const std::string& line : Str::Split(text, "\n")) {
        // Blank and comment lines count too, so the number matches the line in the text.
        ++number;
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            report["line"] = number;
            throw std::runtime_error(std::string(name) + ":" + std::to_string(number) + ": " +
                                     error.what());
        }
    }
}

void Script::RunLine(std::string_view line) {
    const Words words = SplitWords(line);
    if (words.empty()) return;
    const auto verb = verbs().find(words.front());
    if (verb == verbs().end()) throw std::runtime_error("unknown verb \"" + words.front() + "\"");
    if (!FitsUsage(words, verb->second.usage))
        throw std::runtime_error("usage: " + verb->second.usage);
    verb->second.run(*this, {words.begin() + 1, words.end()});
}

void Script::StepFrame() {
    // Workers run in real time, which the stepped frames would outrun on a busy machine: each frame
    // takes in what they have done by then, the same on any machine.
    ThreadPooling::WaitForWorkers();
    host.Step();
}

bool Script::StepUntil(const std::function<bool()>& condition, double seconds) {
    for (double left = seconds; !condition(); left -= host.frameSeconds) {
        // Time is counted in frames, not by the clock. Half a frame of tolerance absorbs rounding:
        // with frames of 0.02, 0.1 seconds gives 5 steps, even if a tiny remainder is left. The
        // condition is tested once more after the last step.
        if (left < host.frameSeconds / 2) return false;
        StepFrame();
    }
    return true;
}

GameObject& Script::Require(const std::string& path) const {
    if (GameObject* object = GameObject::Find(path)) return *object;
    throw std::runtime_error("no active object \"" + path + "\"");
}

}  // namespace gorath::drive
