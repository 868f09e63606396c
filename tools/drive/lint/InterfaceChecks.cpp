// The content check of what the interface names in plain text: text keys and buttons' sprites.

#include "base/json/Json.h"
#include "drive/lint/Lint.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"

namespace gorath::drive {
namespace {

void WatchTextKeys() {
    const Json texts = ContentFiles::ReadJson("text/us_locale").value_or(Json::Object{});
    World::Get<ContentChecks>().Add("text", [texts](const std::string& key, GameObject&) {
        return texts.Find(key) != nullptr;
    });
}

/// A button looks up the sprite of a state, and complains of a missing one, only on entering it.
void CheckButtons(GameObject& root) {
    using enum ButtonState;
    for (Button* button : root.GetComponentsInChildren<Button>(true)) {
        for (const ButtonState state : {Hover, Pressed, Disabled, Normal}) {
            button->SetState(state, true);
        }
    }
}

const bool isRegistered =
    Register(LintCheck{.prepare = WatchTextKeys, .checkTemplate = CheckButtons});

}  // namespace
}  // namespace gorath::drive
