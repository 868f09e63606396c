#pragma once

#include <string>
#include <string_view>

namespace gorath {

/// Names a value of a shader, by its text or by the id that `Shader::PropertyToID` gave for it.
struct ShaderProperty {
    ShaderProperty(int id) : id(id) {}
    ShaderProperty(std::string_view name);
    ShaderProperty(const std::string& name) : ShaderProperty(std::string_view(name)) {}
    ShaderProperty(const char* name) : ShaderProperty(std::string_view(name)) {}

    /// The property that holds this texture's scale and offset.
    ShaderProperty tiling() const;

    auto operator<=>(const ShaderProperty&) const = default;

    int id;
};

}  // namespace gorath
