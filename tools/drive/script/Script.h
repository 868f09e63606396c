#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/Json.h"
#include "engine/host/SteppedHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace gorath::drive {

/// Plays the game from lines of text. A line is a verb and its words; quotes keep blanks in a word
/// and '#' starts a comment.
class Script {
public:
    using Words = std::vector<std::string>;

    /// Registered from the file of its topic. It fails by raising.
    struct Verb {
        /// The verb and its words, optional ones in brackets: "wait-for OBJECT [SECONDS]".
        /// A last word that ends in "...]" stands for any number.
        std::string usage;
        /// Gets the words after the verb.
        std::function<void(Script& script, const Words& words)> run;
    };

    static bool Register(std::vector<Verb> verbs);

    Script(std::uint64_t seed, Json& report) : report(report), world(seed) {}

    /// Raises at the first line that fails, with `name` and the line's number.
    void Run(std::string_view text, std::string_view name);

    void StepFrame();
    /// Steps until `condition` holds; false when it still does not after `seconds`.
    bool StepUntil(const std::function<bool()>& condition, double seconds);
    /// The active object of that name or path, which must exist.
    GameObject& Require(const std::string& path) const;

    Json& report;
    World world;
    SteppedHost host{world};

private:
    void RunLine(std::string_view line);
};

}  // namespace gorath::drive
