/*
 * Makes shaders out of the entries of a JSON catalog that is held by the world. LoadAsset looks
 * for the entry whose normalised name fits the path, and Read turns it into a Shader. Each entry
 * serves two paths, one plain and one clipped. Require differs from Find only in throwing where
 * Find returns null.
 */
#include "engine/render/Shader.h"

#include "base/reflect/Fields.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/World.h"

namespace gorath {

namespace {

struct Catalog {
    Json entries = ContentFiles::ReadJson("shaders/catalog").value();
};

std::shared_ptr<Shader> Read(const Json& entry) {
    auto shader = std::make_shared<Shader>();
    const auto read = [&](std::string_view key, auto& field) {
        // A key that the entry leaves out keeps the default from the Shader class.
        if (const Json* value = entry.Find(key)) ReadJson(field, *value);
    };
    read("program", shader->program);
    read("defines", shader->defines);
    read("queue", shader->queue);
    read("opaque", shader->opaque);
    read("depthTest", shader->depthTest);
    read("twoSided", shader->twoSided);
    read("lit", shader->lit);
    read("castsShadows", shader->castsShadows);
    if (const Json* properties = entry.Find("properties")) {
        for (const auto& [name, value] : properties->AsObject()) {
            shader->defaults.Set(name, ShaderValues::Parse(value));
        }
    }
    // Declared by all, so that they can be set before a material switches to the clipped variant.
    shader->defaults.Set("_PanelRect", {0, 0, 1, 1});
    // Set after the entry's own properties, so these two values replace any given there under the
    // same names.
    shader->defaults.Set("_PanelSharpness", {1e6f, 1e6f});
    return shader;
}

}  // namespace

std::shared_ptr<Shader> Shader::LoadAsset(const std::string& path) {
    for (const auto& [name, entry] : World::Get<Catalog>().entries.AsObject()) {
        const std::string key = ContentFiles::Normalise(name);
        // For the key "glow", the path "glow" gives the plain shader and "glow_1" the clipped one.
        if (path != key && path != key + "_1") continue;
        const std::shared_ptr<Shader> shader = Read(entry);
        shader->isClipped = path != key;
        shader->name = shader->isClipped ? name + " 1" : name;
        return shader;
    }
    return nullptr;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Load<Shader>(name);
}

std::shared_ptr<Shader> Shader::Require(std::string_view name) {
    if (auto shader = Find(name)) return shader;
    throw JsonError("no shader \"" + std::string(name) + '"');
}

}  // namespace gorath
