/*
 * Builds a GL program from shader files for one set of features and sends values to its uniforms.
 * The constructor compiles, links, records the active uniforms and gives samplers their texture
 * units. Afterwards values go through `Set` and `SetValuesOf`, which write to whichever program is
 * in use, so `Use` has to come first. Uniforms whose names start with an underscore are filled
 * from materials.
 */
#include "engine/render/gl/Program.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/ContentFiles.h"

namespace gorath::gl {

namespace {

std::string Source(const std::string& path) {
    if (auto text = ContentFiles::Read(path)) return std::move(*text);
    throw std::runtime_error("Cannot read " + path);
}

std::string Preamble(const Shader& shader, Features features, const char* stage) {
    std::vector<std::string> defines = shader.defines;
    defines.emplace_back(stage);
    if (features.textured) defines.emplace_back("TEXTURED");
    if (features.clipped) defines.emplace_back("CLIP");
    if (features.shadowed) defines.emplace_back("SHADOWS");
    if (features.vertexLit) defines.emplace_back("VERTEX_LIT");
    if (features.recolored) defines.emplace_back("RECOLORED");

    std::string text = "#version 300 es\n";
    for (const std::string& define : defines) text += "#define " + define + "\n";
    text += Source("shaders/common.glsl");
    text += ContentFiles::Read("shaders/" + shader.program + ".glsl").value_or("");
    return text + "#line 1\n";
}

/// Returns the compiler's complaints.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    // A failed compile does not stop here: linking then fails, and the constructor throws with
    // this text.
    char log[2048] = "";
    glGetShaderInfoLog(stage, sizeof log, nullptr, log);
    glAttachShader(program, stage);
    // Only marks the stage for deletion; it lives on while it is attached to the program.
    glDeleteShader(stage);
    return log;
}

}  // namespace

Program::Program(const Shader& shader, Features features) {
    const std::string path = "shaders/" + shader.program;
    // Both sources are read before the GL program is made, so a missing file throws with nothing
    // to delete.
    const std::string vertex = Preamble(shader, features, "VERTEX") + Source(path + ".vert");
    const std::string fragment = Preamble(shader, features, "FRAGMENT") + Source(path + ".frag");

    name = glCreateProgram();
    std::string complaints = AttachStage(name, GL_VERTEX_SHADER, vertex);
    complaints += AttachStage(name, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char log[2048] = "";
        glGetProgramInfoLog(name, sizeof log, nullptr, log);
        // The destructor does not run when a constructor throws.
        glDeleteProgram(name);
        throw std::runtime_error(path + ": " + complaints + log);
    }
    // `AssignUnit` sets uniforms, which needs this program in use.
    Use();
    FindUniforms();
}

Program::~Program() {
    glDeleteProgram(name);
}

void Program::Use() const {
    glUseProgram(name);
}

void Program::FindUniforms() {
    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char text[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, GLuint(i), sizeof text, nullptr, &size, &type, text);
        const GLint location = glGetUniformLocation(name, text);
        if (type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW) {
            AssignUnit(text, location);
        } else {
            uniforms.push_back({ShaderProperty(text), location, type, text[0] == '_'});
        }
    }
}

void Program::AssignUnit(const std::string& uniformName, GLint location) {
    if (uniformName == "_MainTex") return glUniform1i(location, mainTextureUnit);
    if (uniformName == "uShadowMap") return glUniform1i(location, shadowMapUnit);
    // The size is read before the new entry is added, so the first extra sampler gets
    // `shadowMapUnit + 1` and the second `shadowMapUnit + 2`.
    extraSamplers.push_back({uniformName, shadowMapUnit + 1 + GLint(extraSamplers.size())});
    glUniform1i(location, extraSamplers.back().unit);
}

// A property without an active uniform is ignored, so callers need not know which features
// compiled it in.
void Program::Set(ShaderProperty property, Vector4 value) {
    const auto found = std::ranges::find(uniforms, property, &Uniform::property);
    if (found != uniforms.end()) Store(*found, value);
}

void Program::Set(ShaderProperty property, const Matrix4& value) {
    const auto found = std::ranges::find(uniforms, property, &Uniform::property);
    if (found != uniforms.end()) glUniformMatrix4fv(found->location, 1, GL_FALSE, value.data());
}

void Program::SetValuesOf(const Material& material) {
    for (Uniform& uniform : uniforms) {
        if (!uniform.isFromMaterial) continue;
        if (uniform.type == GL_FLOAT_MAT4) {
            Set(uniform.property, material.GetMatrix(uniform.property));
        } else {
            Store(uniform, material.GetVector(uniform.property));
        }
    }
}

// Skips a value equal to the last one sent, which GL keeps with the program between uses. The
// value is recorded before it is sent, so a call with another program in use would leave a false
// record and later equal values unsent. Matrices do not pass through here and are sent each time.
void Program::Store(Uniform& uniform, Vector4 value) {
    if (uniform.value == value) return;
    uniform.value = value;
    switch (uniform.type) {
        case GL_INT: return glUniform1i(uniform.location, Math::ToInt(value.x));
        case GL_FLOAT: return glUniform1f(uniform.location, value.x);
        case GL_FLOAT_VEC2: return glUniform2f(uniform.location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(uniform.location, value.x, value.y, value.z);
        default: return glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
    }
}

}  // namespace gorath::gl
