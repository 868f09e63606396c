#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/math/Color.h"
#include "base/math/Matrix4.h"
#include "base/math/Rect.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderValues.h"
#include "engine/scene/Asset.h"

namespace gorath {

class Json;
class Sprite;
class Texture;

/// A shader and the values that it draws with. What is not set has the shader's default.
class Material : public Asset {
public:
    /// Null stands for the lit default, "Toy".
    explicit Material(std::shared_ptr<Shader> shader = nullptr);

    static std::shared_ptr<Material> LoadAsset(const std::string& path);
    /// From a path or from a definition in place; see docs/rendering.md.
    template <class>
    static std::shared_ptr<Material> ReadShared(const Json& json, ReadContext& context) {
        return json.isObject() ? Read(json) : Asset::ReadShared<Material>(json, context);
    }

    /// The shared materials of meshes, of sprites and particles, and of the interface that have
    /// been given none.
    static const std::shared_ptr<Material>& Lit();
    static const std::shared_ptr<Material>& Sprites();
    static const std::shared_ptr<Material>& Interface();

    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::shared_ptr<Shader>& shader() const { return currentShader; }
    /// Keeps every value that was set. Null is ignored.
    void SetShader(std::shared_ptr<Shader> shader);

    int renderQueue() const { return queue < 0 ? currentShader->queue : queue; }
    /// -1 goes back to the shader's.
    void SetRenderQueue(int value) { queue = value; }

    bool HasProperty(ShaderProperty property) const;

    /// Zero for a property that it does not have.
    Vector4 GetVector(ShaderProperty property) const;
    Color GetColor(ShaderProperty property) const;
    float GetFloat(ShaderProperty property) const { return GetVector(property).x; }
    int GetInt(ShaderProperty property) const { return Math::ToInt(GetFloat(property)); }
    Matrix4 GetMatrix(ShaderProperty property) const;
    void SetVector(ShaderProperty property, Vector4 value) { values.Set(property, value); }
    void SetColor(ShaderProperty property, Color c) { SetVector(property, {c.r, c.g, c.b, c.a}); }
    void SetFloat(ShaderProperty property, float value) { SetVector(property, {value}); }
    void SetInt(ShaderProperty property, int value) { SetFloat(property, float(value)); }
    void SetMatrix(ShaderProperty property, const Matrix4& value) { matrices[property] = value; }

    std::shared_ptr<Texture> GetTexture(ShaderProperty property) const;
    void SetTexture(ShaderProperty property, std::shared_ptr<Texture> texture);
    Vector2 GetTextureOffset(ShaderProperty texture) const;
    Vector2 GetTextureScale(ShaderProperty texture) const;
    void SetTextureOffset(ShaderProperty texture, Vector2 offset);
    void SetTextureScale(ShaderProperty texture, Vector2 scale);

    /// "_Color" and "_MainTex".
    Color color() const;
    void SetColor(Color value);
    const std::shared_ptr<Texture>& mainTexture() const { return main; }
    void SetMainTexture(std::shared_ptr<Texture> texture);
    Vector2 mainTextureOffset() const;
    void SetMainTextureOffset(Vector2 offset);
    /// Maps 0..1 onto the sprite. Its neighbours lie beyond, so what scrolls needs a texture.
    void SetMainSprite(const Sprite& sprite);
    Rect mainTextureRegion() const { return mainRegion; }

    /// "_Alpha" times the alpha of "_Color".
    float opacity() const;

    /// Notes for whoever sorts materials; drawing does not read them.
    void SetOverrideTag(const std::string& tag, std::string value) { tags[tag] = std::move(value); }
    std::string GetTag(const std::string& tag) const;

    /// Whether the two draw the same picture, and a hash that is equal when they do.
    bool LooksLike(const Material& other) const;
    std::size_t lookHash() const;

private:
    static std::shared_ptr<Material> Read(const Json& json);
    void ReadMember(const std::string& key, const Json& value);
    Vector4 TilingOf(ShaderProperty texture) const;

    std::shared_ptr<Shader> currentShader;
    int queue = -1;
    ShaderValues values;
    std::shared_ptr<Texture> main;
    Rect mainRegion{0, 0, 1, 1};
    std::map<ShaderProperty, std::shared_ptr<Texture>> otherTextures;
    std::map<ShaderProperty, Matrix4> matrices;
    std::map<std::string, std::string> tags;
};

}  // namespace gorath
