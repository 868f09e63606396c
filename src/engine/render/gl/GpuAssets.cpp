/*
 * Keeps GL copies of meshes, textures and compiled shaders, and refreshes them lazily. Meshes and
 * textures are keyed by their revision's identity; each request stamps the entry with the current
 * frame and uploads only when the revision number has changed. `Sweep` compares those stamps with
 * the frame and then advances it, so it belongs after a frame's last draw. Programs are not swept
 * and stay until the cache itself goes.
 */
#include "engine/render/gl/GpuAssets.h"

#include <exception>
#include <vector>

#include "base/Log.h"
#include "engine/render/FramePlan.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace gorath::gl {

namespace {

/// Filtering straight alpha would bleed the colour of invisible texels into the edges.
std::vector<std::uint8_t> Premultiplied(std::span<const std::uint8_t> rgba) {
    std::vector<std::uint8_t> result(rgba.begin(), rgba.end());
    for (std::uint8_t *texel = result.data(), *end = texel + result.size(); texel < end;
         texel += 4) {
        // Adding 127 rounds to the nearest value instead of down: 201 at alpha 128 gives (25728 +
        // 127) / 255 = 101, where plain division would give 100.
        for (int i = 0; i < 3; ++i) texel[i] = std::uint8_t((texel[i] * texel[3] + 127) / 255);
    }
    return result;
}

void Upload(const Texture& texture) {
    const auto store = [&](GLint internalFormat, GLenum format, const void* texels) {
        // Tells GL that rows follow each other without padding. Its default alignment of 4 would
        // misread one-byte texels when the width is not a multiple of 4.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, texture.width(), texture.height(), 0, format,
                     GL_UNSIGNED_BYTE, texels);
    };
    if (texture.format() == TextureFormat::Alpha) {
        store(GL_R8, GL_RED, texture.pixels().data());
        // Red is copied into the other channels, so shaders read an alpha of 0.5 as (0.5, 0.5,
        // 0.5, 0.5), which is premultiplied white.
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        store(GL_RGBA8, GL_RGBA, Premultiplied(texture.pixels()).data());
    }
    texture.ReleaseTexels();

    const TextureSampling sampling = texture.sampling();
    SetSampling(sampling.mipLevels > 0 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR,
                sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Set before the mipmaps are made, as generation stops at this level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, sampling.mipLevels);
    if (sampling.mipLevels > 0) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace

const Geometry& GpuAssets::GeometryOf(const Mesh& mesh) {
    auto& copy = meshes[mesh.revision().identity()];
    copy.lastDrawn = frame;
    if (copy.CatchUp(mesh.revision())) {
        ++uploads;
        copy.value.Upload(mesh.vertices(), mesh.indices(), GL_STATIC_DRAW);
    }
    return copy.value;
}

void GpuAssets::Bind(const Texture& texture, GLint unit) {
    auto& copy = textures[texture.revision().identity()];
    copy.lastDrawn = frame;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.value.name);
    if (copy.CatchUp(texture.revision())) {
        ++uploads;
        // It was made for the old size, which may have changed; `FramebufferOf` makes a new one
        // when next asked.
        copy.value.framebuffer.reset();
        Upload(texture);
    }
}

void GpuAssets::Prepare(const DrawCommand& command) {
    if (command.mesh) GeometryOf(*command.mesh);
    const Texture* main = command.texture ? command.texture : command.material->mainTexture().get();
    if (main) Bind(*main, Program::mainTextureUnit);
}

VisibleTriangles::Part GpuAssets::VisiblePartOf(const DrawCommand& command,
                                                const Matrix4& viewProjection, Vector4 toEye) {
    return visibleTriangles.Of(command, GeometryOf(*command.mesh), viewProjection, toEye);
}

const Framebuffer& GpuAssets::FramebufferOf(const Texture& target) {
    Bind(target, Program::mainTextureUnit);
    GpuTexture& copy = textures[target.revision().identity()].value;
    if (!copy.framebuffer) copy.framebuffer.emplace(target.width(), target.height(), 1, copy.name);
    return *copy.framebuffer;
}

Program* GpuAssets::ProgramOf(const Shader& shader, Features features) {
    // A failed build leaves its null entry in the map, so later requests return null without
    // compiling or logging again.
    const auto [entry, isNew] = programs.try_emplace({shader.name, features});
    if (isNew) {
        try {
            entry->second = std::make_unique<Program>(shader, features);
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    return entry->second.get();
}

int GpuAssets::Sweep(bool isNewScene) {
    const auto isStale = [&](const auto& entry) {
        return entry.second.source.expired() || (isNewScene && entry.second.lastDrawn != frame);
    };
    const auto dropped = std::erase_if(meshes, isStale) + std::erase_if(textures, isStale);
    visibleTriangles.Sweep();
    ++frame;
    return int(dropped);
}

}  // namespace gorath::gl
