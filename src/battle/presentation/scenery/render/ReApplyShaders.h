#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace gorath {

class Material;
class Renderer;

/// Names the renderers, materials and shaders of a model whose shaders were once put back after
/// loading. Shaders now come with their materials, so it keeps its settings and does nothing.
class ReApplyShaders : public Component {
public:
    static void Describe(Fields<ReApplyShaders>& fields);

private:
    std::vector<Ref<Renderer>> renderers;
    std::vector<std::shared_ptr<Material>> materials;
    std::vector<std::string> shaders;
};

}  // namespace gorath
