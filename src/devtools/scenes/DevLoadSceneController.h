#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace gorath {

class TextAsset;

/// Installs the design data from a text resource for a scene that was opened without the start-up.
class DevLoadSceneController : public Component {
public:
    static void Describe(Fields<DevLoadSceneController>& fields);

    void OnGorathPacksLoaded() { Destroy(gameObject()); }

private:
    void Start() override;

    /// The design data as JSON, with the type names on its objects.
    std::shared_ptr<TextAsset> textAssetGameData;
};

}  // namespace gorath
