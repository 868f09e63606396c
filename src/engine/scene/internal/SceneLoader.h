#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"

namespace gorath {

/// The state behind `Scenes`: loads take their turn in the order asked for.
class SceneLoader {
public:
    struct Request {
        std::string name;
        SceneMode mode;
        bool isUrgent;
        std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
        /// The dormant holder of the scene's roots, once they are built.
        Ref<GameObject> holder;
    };

    /// Does this frame's share of the work.
    void Advance();
    void Finish(Request request);

    std::deque<Request> requests;
    std::string activeName;
    int replacements = 0;
    /// Whether a scene replaced the others since content was last let go.
    bool hasReplaced = false;
    Event<const std::string&> onLoaded;

private:
    static void Build(Request& request);
};

}  // namespace gorath
