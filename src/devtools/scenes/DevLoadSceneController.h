#pragma once

#include "engine/scene/Component.h"

namespace gorath {

/// Installs the built-in design data for a scene that was opened without the start-up.
class DevLoadSceneController : public Component {
public:
    static void Describe(Fields<DevLoadSceneController>& fields);

    void OnGorathPacksLoaded() { Destroy(gameObject()); }

private:
    void Start() override;
};

}  // namespace gorath
