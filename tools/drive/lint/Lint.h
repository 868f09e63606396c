#pragma once

#include <functional>

namespace gorath {
class GameObject;
}

namespace gorath::drive {

/// One part of the content check, registered from its own file. It logs an error for each mistake.
/// All three steps are optional and run inside one world.
struct LintCheck {
    /// Before any template is loaded: the place to add to `ContentChecks`.
    std::function<void()> prepare;
    /// For the dormant root of each template and scene.
    std::function<void(GameObject& root)> checkTemplate;
    /// For content that is no template.
    std::function<void()> checkOthers;
};

bool Register(LintCheck check);

}  // namespace gorath::drive
