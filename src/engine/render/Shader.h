#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/ShaderValues.h"
#include "engine/scene/Asset.h"

namespace gorath {

/// An entry of `shaders/catalog`: a program, the state that it draws with and its properties.
class Shader : public Asset {
public:
    /// Null when there is none of that name. "Name 1" is "Name" clipped to `_PanelRect`.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// The same, but throws.
    static std::shared_ptr<Shader> Require(std::string_view name);
    static std::shared_ptr<Shader> LoadAsset(const std::string& path);
    static int PropertyToID(std::string_view name) { return ShaderProperty(name).id; }

    /// The name of its .vert and .frag files, and of a .glsl file that both may share.
    std::string program;
    std::vector<std::string> defines;
    int queue = 2000;
    /// Writes depth, and blends only while it is faded or clipped.
    bool opaque = false;
    bool depthTest = true;
    bool twoSided = false;
    bool lit = false;
    bool castsShadows = false;
    bool isClipped = false;
    ShaderValues defaults;
};

}  // namespace gorath
