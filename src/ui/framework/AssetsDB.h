#pragma once

#include <string>
#include "engine/scene/Component.h"

namespace gorath {

/// Finds the objects of the heroes' content packs. It sits on the object named "AssetsDB".
// TODO: not built yet.
class AssetsDB : public Component {
public:
    /// Null when the pack has no such object.
    Ref<GameObject> GetAsset(const std::string& bundleName, const std::string& assetName) const;
};

}  // namespace gorath
