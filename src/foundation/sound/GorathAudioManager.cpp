#include "foundation/sound/GorathAudioManager.h"

#include <stdexcept>

#include "engine/scene/Resources.h"
#include "foundation/sound/GorathAudioLibrary.h"
#include "service/GorathJsonSerializer.h"

namespace gorath {
namespace {

constexpr const char* libraryResourcePath = "Audio/Gorath Audio Library";

/// The first set of that list that matches. There is none while the application quits.
template <class Set, class Predicate>
const Set* Find(std::vector<std::shared_ptr<Set>> StaticGameAudioData::* list, Predicate matches) {
    const Ref<GorathAudioManager> manager = GorathAudioManager::instance();
    if (!manager) return nullptr;
    for (const std::shared_ptr<Set>& set : manager->audioData.*list) {
        if (set && matches(*set)) return set.get();
    }
    return nullptr;
}

template <class Set>
const Set& OrEmpty(const Set* set) {
    return set ? *set : World::Get<Set>();
}

bool Any(const IGameAudio&) {
    return true;
}

template <class T>
Task Fetch(std::string path, Resources::Handle<T>* resource) {
    const auto request = Resources::LoadAsync<T>(path);
    while (!request->isDone) co_await NextFrame();
    if (!request->asset) throw std::runtime_error("Missing sound resource " + path);
    *resource = request->asset;
}

}  // namespace

GORATH_REGISTER(GorathAudioManager);

void GorathAudioManager::Awake() {
    // No listener is added beside it: the mixer plays every source as it is, panned and not placed.
    player = gameObject()->AddComponent<GorathAudioPlayer>();
}

void GorathAudioManager::Load() {
    if (!isLoading && !isDone) StartTask(LoadAndReport());
}

/// A resource that is missing ends the load too, with its name in `error`: were the load to wait on
/// for ever instead, the start-up that waits for `isDone` would never go on.
Task GorathAudioManager::LoadAndReport() {
    isLoading = true;
    std::string problem;
    try {
        co_await LoadResources();
    } catch (const std::exception& failure) {
        problem = failure.what();
    }
    isLoading = false;
    isDone = true;
    error = problem;
}

Task GorathAudioManager::LoadResources() {
    std::shared_ptr<TextAsset> definitions;
    co_await Fetch<TextAsset>(gorathAudioTextResourcePath, &definitions);
    audioData = GorathJsonSerializer::DeserializeObject<StaticGameAudioData>(
        definitions->text, TypeNameHandling::Objects);
    co_await Fetch<GorathAudioLibrary>(libraryResourcePath, &player->library);
}

const MainMenuAudio& GorathAudioManager::GetMainMenuAudio() {
    return OrEmpty(Find(&StaticGameAudioData::mainMenu, Any));
}

const CoreGameAudio& GorathAudioManager::GetCoreGameAudio() {
    return OrEmpty(Find(&StaticGameAudioData::coreGame, Any));
}

const UnitAudio& GorathAudioManager::GetUnitAudio(int unitID) {
    return OrEmpty(Find(&StaticGameAudioData::units,
                        [=](const UnitAudio& set) { return set.unit.orbID == unitID; }));
}

const GorathAudio& GorathAudioManager::GetGorathAudio(int gorathID) {
    return OrEmpty(Find(&StaticGameAudioData::goraths,
                        [=](const GorathAudio& set) { return set.gorath.gorathID == gorathID; }));
}

const SpellAudio* GorathAudioManager::GetSpellAudio(int spellID) {
    return Find(&StaticGameAudioData::spells,
                [=](const SpellAudio& set) { return set.spell.orbID == spellID; });
}

}  // namespace gorath
