#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Event.h"

namespace gorath {

enum class SceneMode {
    /// Destroys every root that is not kept across loads.
    Replace,
    Additive,
};

/// A scene on its way in.
struct SceneLoad {
    /// Rises to 0.9 while the scene is put together, and to 1 once it is in.
    float progress = 0;
    /// Also set when the scene does not exist, which is logged.
    bool isDone = false;
    /// While false, the finished scene waits outside, and so does any load behind it.
    bool allowActivation = true;
};

/// Scenes by name: "Game" is the template content/scenes/game, whose children become roots.
namespace Scenes {

/// Switches at the end of this frame, so that the caller's scene outlasts the call.
void Load(std::string_view name, SceneMode mode = SceneMode::Replace);
/// Puts the scene together over the next frames while the present one runs on.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name,
                                            SceneMode mode = SceneMode::Replace);
/// Switches inside the call. For hosts and tests.
void LoadNow(std::string_view name, SceneMode mode = SceneMode::Replace);

/// The scene that last replaced the others.
const std::string& activeName();
/// How many times a scene has replaced the others. What only the old scenes used is let go at the
/// end of the frame of each replacement, and other caches may count on it too.
int replacements();
/// Raised with a scene's name after its objects woke and before they start.
Event<const std::string&>& OnLoaded();

}  // namespace Scenes

}  // namespace gorath
