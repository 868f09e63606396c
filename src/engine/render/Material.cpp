/*
 * Holds the values, textures and matrices that a shader draws with, and reads them from JSON.
 * Lookups of values try the material's own first, then the shader's defaults, then zero. The main
 * texture is stored apart from the others because it carries a region, which lets a sprite stand
 * in for a whole texture. `LooksLike` and `lookHash` compare the outcome for drawing.
 */
#include "engine/render/Material.h"

#include <functional>
#include <utility>

#include "base/json/Json.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/World.h"

namespace gorath {

namespace {

const ShaderProperty alphaProperty("_Alpha");
const ShaderProperty colorProperty("_Color");
const ShaderProperty mainTextureProperty("_MainTex");

std::shared_ptr<Material> MaterialOf(std::string_view shader) {
    auto material = std::make_shared<Material>(Shader::Require(shader));
    material->name = shader;
    return material;
}

// These are shared and can be changed through the pointers handed out, so a change shows on
// everything that uses them. Change a `Clone` instead.
struct DefaultMaterials {
    std::shared_ptr<Material> lit = MaterialOf("Toy");
    std::shared_ptr<Material> sprites = MaterialOf("Sprites/Default");
    std::shared_ptr<Material> interface = MaterialOf("Unlit/Transparent Colored");
};

}  // namespace

// Null is replaced here and ignored by `SetShader`, since the other methods use `currentShader`
// without a check.
Material::Material(std::shared_ptr<Shader> shader)
    : currentShader(shader ? std::move(shader) : Shader::Require("Toy")) {}

const std::shared_ptr<Material>& Material::Lit() {
    return World::Get<DefaultMaterials>().lit;
}

const std::shared_ptr<Material>& Material::Sprites() {
    return World::Get<DefaultMaterials>().sprites;
}

const std::shared_ptr<Material>& Material::Interface() {
    return World::Get<DefaultMaterials>().interface;
}

// Gives null when there is no document. An error in its content is thrown on with the file's path
// in front.
std::shared_ptr<Material> Material::LoadAsset(const std::string& path) {
    try {
        const std::optional<Json> document = ContentFiles::ReadJson(path);
        return document ? Read(*document) : nullptr;
    } catch (const JsonError& error) {
        throw JsonError(path + ".yaml: " + error.what());
    }
}

std::shared_ptr<Material> Material::Read(const Json& json) {
    auto material = std::make_shared<Material>();
    for (const auto& [key, value] : json.AsObject()) {
        try {
            material->ReadMember(key, value);
        } catch (JsonError& error) {
            // Caught by plain reference, so that `throw;` passes on the same error with the
            // member's name added.
            error.EnterMember(key);
            throw;
        }
    }
    return material;
}

void Material::ReadMember(const std::string& key, const Json& value) {
    // Values outlive a change of shader, so "shader" may stand before or after the properties.
    if (key == "shader") return SetShader(Shader::Require(value.AsText()));
    if (key == "queue") return SetRenderQueue(int(value.AsInteger()));
    if (key == "name") return void(name = value.AsText());
    if (!key.starts_with('_')) throw JsonError("a shader property begins with '_'");
    // Text that begins with '#' is a value; other text is the path of a texture.
    if (!value.isText() || value.AsText().starts_with('#')) {
        return SetVector(key, ShaderValues::Parse(value));
    }

    const std::string& path = value.AsText();
    if (auto texture = Load<Texture>(path)) return SetTexture(key, std::move(texture));
    // Only "_MainTex" may name a sprite, as no other texture has a region to hold the sprite's
    // part.
    const auto sprite = key == "_MainTex" ? Load<Sprite>(path) : nullptr;
    if (!sprite) throw JsonError("no texture \"" + path + '"');
    SetMainSprite(*sprite);
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (shader) currentShader = std::move(shader);
}

// "_MainTex" counts even while no texture is set, and so does another texture that was set to
// null.
bool Material::HasProperty(ShaderProperty property) const {
    return property == mainTextureProperty || values.Find(property) ||
           currentShader->defaults.Find(property) || otherTextures.contains(property) ||
           matrices.contains(property);
}

Vector4 Material::GetVector(ShaderProperty property) const {
    const Vector4* value = values.Find(property);
    if (!value) value = currentShader->defaults.Find(property);
    return value ? *value : Vector4{};
}

Color Material::GetColor(ShaderProperty property) const {
    const Vector4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

Matrix4 Material::GetMatrix(ShaderProperty property) const {
    const auto found = matrices.find(property);
    return found != matrices.end() ? found->second : Matrix4::identity;
}

std::shared_ptr<Texture> Material::GetTexture(ShaderProperty property) const {
    if (property == mainTextureProperty) return main;
    const auto found = otherTextures.find(property);
    return found != otherTextures.end() ? found->second : nullptr;
}

void Material::SetTexture(ShaderProperty property, std::shared_ptr<Texture> texture) {
    // Without this detour the texture would land in `otherTextures`, where `GetTexture` does not
    // look for the main one.
    if (property == mainTextureProperty) return SetMainTexture(std::move(texture));
    otherTextures[property] = std::move(texture);
}

// Scale lies in x and y, offset in z and w. The fallback is needed because `GetVector` gives zero
// for what is missing, and a scale of zero would shrink the texture to one point.
Vector4 Material::TilingOf(ShaderProperty texture) const {
    const ShaderProperty tiling = texture.tiling();
    return HasProperty(tiling) ? GetVector(tiling) : Vector4{1, 1, 0, 0};
}

Vector2 Material::GetTextureOffset(ShaderProperty texture) const {
    const Vector4 tiling = TilingOf(texture);
    return {tiling.z, tiling.w};
}

Vector2 Material::GetTextureScale(ShaderProperty texture) const {
    return TilingOf(texture).xyz().xy();
}

// Scale and offset share one vector, so the other half is read first and written back. With a
// scale of (2, 2), an offset of (0.5, 0) stores {2, 2, 0.5, 0}.
void Material::SetTextureOffset(ShaderProperty texture, Vector2 offset) {
    const Vector2 scale = GetTextureScale(texture);
    SetVector(texture.tiling(), {scale.x, scale.y, offset.x, offset.y});
}

void Material::SetTextureScale(ShaderProperty texture, Vector2 scale) {
    const Vector2 offset = GetTextureOffset(texture);
    SetVector(texture.tiling(), {scale.x, scale.y, offset.x, offset.y});
}

Color Material::color() const {
    return GetColor(colorProperty);
}

void Material::SetColor(Color value) {
    SetColor(colorProperty, value);
}

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    main = std::move(texture);
    // A region left by an earlier sprite would cut the new texture.
    mainRegion = {0, 0, 1, 1};
}

Vector2 Material::mainTextureOffset() const {
    return GetTextureOffset(mainTextureProperty);
}

void Material::SetMainTextureOffset(Vector2 offset) {
    SetTextureOffset(mainTextureProperty, offset);
}

void Material::SetMainSprite(const Sprite& sprite) {
    main = sprite.texture();
    mainRegion = sprite.uv();
}

// An "_Alpha" of 0.5 and a colour alpha of 0.5 give 0.25. Without "_Alpha" the result is 1,
// whatever the colour's alpha.
float Material::opacity() const {
    return HasProperty(alphaProperty) ? GetFloat(alphaProperty) * color().a : 1;
}

std::string Material::GetTag(const std::string& tag) const {
    const auto found = tags.find(tag);
    return found != tags.end() ? found->second : "";
}

// Queues matter only by their side of `lastOpaqueQueue`, so two different opaque queues still
// match. Textures are compared by pointer, and names and tags are left out.
bool Material::LooksLike(const Material& other) const {
    return this == &other ||
           (currentShader == other.currentShader && values == other.values && main == other.main &&
            (renderQueue() > lastOpaqueQueue) == (other.renderQueue() > lastOpaqueQueue) &&
            mainRegion == other.mainRegion && otherTextures == other.otherTextures &&
            matrices == other.matrices);
}

std::size_t Material::lookHash() const {
    // No addresses go in: the order of drawing is to be the same in every run.
    const std::hash<std::string> hash;
    // Region, queue, matrices and other textures are not hashed, so equal hashes still need
    // `LooksLike` to tell materials apart. Whatever is added here must also be compared there, or
    // materials that look alike could hash differently.
    return values.Hash() ^ hash(currentShader->name) ^ (main ? hash(main->name) * 31 : 0);
}

}  // namespace gorath
