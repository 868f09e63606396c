/*
 * Brings scenes in by two steps: building one under a holder outside the scene, then moving the
 * holder's children in as roots. Advance takes queued requests from the front, while LoadNow skips
 * the queue and goes straight to Finish. The queue, the active name and the count of replacements
 * are shared through the world's SceneLoader.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/scene/internal/Hierarchy.h"
#include "engine/scene/internal/SceneLoader.h"
#include "engine/scene/internal/TemplateBuilder.h"

namespace gorath {

void SceneLoader::Advance() {
    // What the new scene asks for while it wakes waits for the next frame.
    for (std::size_t left = requests.size(); left > 0; --left) {
        Request& next = requests.front();
        // One urgent request also hurries those ahead of it, past their separate build step and
        // their allowActivation, so that scenes still arrive in the order requested.
        const bool mustHurry = std::ranges::any_of(requests, &Request::isUrgent);
        // Building takes up a whole call; progress is then 0.9, so a later call goes on to finish.
        if (!mustHurry && next.status->progress == 0) return Build(next);
        if (!mustHurry && !next.status->allowActivation) return;

        // Taken off the queue first, since objects that wake during Finish may add requests.
        Request request = std::move(next);
        requests.pop_front();
        Finish(std::move(request));
    }
}

void SceneLoader::Build(Request& request) {
    request.status->progress = 0.9f;
    if (const auto source = ComposeTemplate("scenes/" + request.name)) {
        TemplateBuilder builder(*source);
        request.holder = &builder.root();
        builder.ReadFields();
    } else {
        Log::Error("Cannot load scene \"" + request.name + "\"");
    }
}

void SceneLoader::Finish(Request request) {
    // Still unbuilt when it comes from LoadNow or was hurried.
    if (request.status->progress == 0) Build(request);
    request.status->progress = 1;
    request.status->isDone = true;
    // After a failed build the load counts as done, but the present scene stays and onLoaded is
    // not raised.
    if (!request.holder) return;

    Hierarchy& hierarchy = World::Get<Hierarchy>();
    if (request.mode == SceneMode::Replace) {
        std::vector<GameObject*> leaving = hierarchy.roots();
        std::erase_if(leaving, [](const GameObject* root) { return root->isKeptAcrossLoads(); });
        hierarchy.DestroyObjects(leaving);
        activeName = request.name;
        ++replacements;
        hasReplaced = true;
    }
    // A copy, since the moves below change the holder's own list.
    const std::vector<GameObject*> arriving = request.holder->children();
    for (GameObject* root : arriving) hierarchy.Move(*root, nullptr);
    hierarchy.DestroyNow(*request.holder);
    // Refreshed together, once all the new roots have left the holder.
    hierarchy.Refresh(arriving);
    RunGuarded(nullptr, [&] { onLoaded(request.name); });
}

void Scenes::Load(std::string_view name, SceneMode mode) {
    World::Get<SceneLoader>().requests.push_back({std::string(name), mode, true});
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name, SceneMode mode) {
    auto& requests = World::Get<SceneLoader>().requests;
    requests.push_back({std::string(name), mode, false});
    return requests.back().status;
}

void Scenes::LoadNow(std::string_view name, SceneMode mode) {
    World::Get<SceneLoader>().Finish({std::string(name), mode, true});
}

const std::string& Scenes::activeName() {
    return World::Get<SceneLoader>().activeName;
}

int Scenes::replacements() {
    return World::Get<SceneLoader>().replacements;
}

Event<const std::string&>& Scenes::OnLoaded() {
    return World::Get<SceneLoader>().onLoaded;
}

}  // namespace gorath
