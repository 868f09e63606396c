// The verbs of a script that load things and wait for them.

#include <stdexcept>

#include "base/text/Parse.h"
#include "drive/script/Script.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

namespace gorath::drive {
namespace {

using Words = Script::Words;

constexpr double defaultPatience = 30;

void LoadScene(Script& script, const Words& words) {
    Scenes::LoadNow(words[0]);
    // The load is judged by its outcome: the active scene must now carry the name that was asked
    // for.
    if (Scenes::activeName() != words[0]) throw std::runtime_error("the scene did not load");
    script.StepFrame();
}

void Spawn(Script& script, const Words& words) {
    const auto original = Resources::LoadTemplate(words[0]);
    if (!original) throw std::runtime_error("no template \"" + words[0] + "\"");
    // A parent that is named but not found raises in Require before anything is instantiated;
    // without the word there is no parent.
    Instantiate(original, words.size() > 1 ? script.Require(words[1]).transform() : nullptr);
    script.StepFrame();
}

void Wait(Script& script, const Words& words) {
    // The condition never holds, so the time always runs out. The false that StepUntil returns is
    // the normal end here and is ignored.
    script.StepUntil([] { return false; }, Parse<double>(words[0]));
}

template <bool isWanted>
void WaitForObject(Script& script, const Words& words) {
    const double patience = words.size() > 1 ? Parse<double>(words[1]) : defaultPatience;
    // One test serves both verbs. With isWanted false it holds at once when nothing has the name,
    // so wait-gone also passes for an object that was never there.
    const auto isAsWanted = [&] { return (GameObject::Find(words[0]) != nullptr) == isWanted; };
    if (script.StepUntil(isAsWanted, patience)) return;
    throw std::runtime_error("\"" + words[0] + (isWanted ? "\" did not appear" : "\" did not go"));
}

const bool isRegistered = Script::Register({
    {"scene NAME", LoadScene},
    {"spawn TEMPLATE [PARENT]", Spawn},
    {"wait SECONDS", Wait},
    {"wait-for OBJECT [SECONDS]", WaitForObject<true>},
    {"wait-gone OBJECT [SECONDS]", WaitForObject<false>},
});

}  // namespace
}  // namespace gorath::drive
