#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Action.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/TemplatePin.h"

/// Content by path, each piece loaded once and kept while it is held. `T` is `GameObject` for a
/// template, a component for that component on a template's root, or an `Asset`. What is missing
/// is null.
namespace gorath::Resources {

/// Assets are held by shared pointers, templates by pins.
template <class T>
using Handle = std::conditional_t<std::is_base_of_v<Asset, T>, std::shared_ptr<T>, TemplatePin<T>>;

/// The root of a template: a tree outside the scene, which gets no callbacks and is there to be
/// copied by `Instantiate`. Mistakes in it are logged and the rest is loaded. The templates that
/// it names with "@" are pinned by it.
TemplatePin<GameObject> LoadTemplate(std::string_view path);

/// Whether the document at `path` describes an object.
bool IsTemplate(std::string_view path);

/// Lets go of the cached templates that are no longer held (see `TemplatePin`), then of the cached
/// assets that nothing else shares, and hands the freed memory back to the system. What is asked
/// for again loads anew. The world does this at the end of a frame in which a scene replaced the
/// others, once their objects are freed.
void ReleaseUnused();

/// Runs `work` at the start of a later frame, one piece of work per frame.
void Defer(Action<> work);

template <class T>
Handle<T> Load(std::string_view path) {
    if constexpr (std::is_base_of_v<Asset, T>) {
        return Asset::Load<T>(path);
    } else if constexpr (std::is_same_v<T, GameObject>) {
        return LoadTemplate(path);
    } else {
        const TemplatePin<GameObject> root = LoadTemplate(path);
        return root ? TemplatePin<T>(root->GetComponent<T>(), root.holder()) : nullptr;
    }
}

/// Everything of that kind in and below a folder, sorted by path.
template <class T>
std::vector<Handle<T>> LoadAll(std::string_view folder) {
    std::vector<Handle<T>> all;
    for (const std::string& path : ContentFiles::List(folder)) {
        if (Handle<T> resource = Load<T>(path)) all.push_back(std::move(resource));
    }
    return all;
}

template <class T>
struct Request {
    bool isDone = false;
    Handle<T> asset;
};

/// Loads in a later frame, so that many loads do not make one long frame.
template <class T>
std::shared_ptr<Request<T>> LoadAsync(std::string path) {
    const auto request = std::make_shared<Request<T>>();
    Defer([request, path = std::move(path)] {
        request->isDone = true;
        request->asset = Load<T>(path);
    });
    return request;
}

}  // namespace gorath::Resources
