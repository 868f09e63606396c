#pragma once

#include <memory>
#include <vector>

#include "base/Ref.h"

namespace gorath {

template <class T>
class Fields;
class Renderer;
class Texture;

/// Renderers that wear one of several textures together.
struct MaterialTexturePair {
    static void Describe(Fields<MaterialTexturePair>& fields);

    std::vector<Ref<Renderer>> renderers;
    std::vector<std::shared_ptr<Texture>> textures;
};

}  // namespace gorath
