#pragma once

#include <string>
#include <vector>

#include "base/math/Matrix4.h"
#include "base/math/Vector4.h"
#include "engine/render/ShaderProperty.h"
#include "engine/render/gl/Gl.h"

namespace gorath {
class Material;
class Shader;
}  // namespace gorath

namespace gorath::gl {

/// What a draw needs of its shader. Each is compiled in only where needed, since a software
/// renderer pays for every instruction at every pixel.
struct Features {
    bool textured = false;
    bool clipped = false;
    bool shadowed = false;
    bool vertexLit = false;
    bool recolored = false;

    auto operator<=>(const Features&) const = default;
};

/// One compiled variant of a shader. Uniforms that begin with '_' come from the material.
class Program {
public:
    static constexpr GLint mainTextureUnit = 0;
    static constexpr GLint shadowMapUnit = 1;

    struct Sampler {
        ShaderProperty property;
        GLint unit;
    };

    /// Throws with the compiler's message.
    Program(const Shader& shader, Features features);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void Use() const;
    /// These need the program in use, and ignore what it does not read.
    void Set(ShaderProperty property, Vector4 value);
    void Set(ShaderProperty property, const Matrix4& value);
    void SetValuesOf(const Material& material);

    /// The material's textures other than the main one.
    std::vector<Sampler> extraSamplers;

private:
    struct Uniform {
        ShaderProperty property;
        GLint location;
        GLenum type;
        bool isFromMaterial;
        /// What it holds now; GL starts every uniform at zero.
        Vector4 value;
    };

    void FindUniforms();
    void AssignUnit(const std::string& uniformName, GLint location);
    static void Store(Uniform& uniform, Vector4 value);

    GLuint name = 0;
    std::vector<Uniform> uniforms;
};

}  // namespace gorath::gl
