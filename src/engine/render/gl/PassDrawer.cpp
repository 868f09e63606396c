/*
 * Draws one camera pass: its shadow casters into a depth map, if asked, then its commands onto a
 * target. `DrawShadows` has to come before `Draw`, since it leaves behind the shadow matrix, the
 * bound map and the flag that turns shadows on. Each command picks a program by its features. The
 * blend function and depth comparison are not set here, so the caller must have set them.
 */
#include "engine/render/gl/PassDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"

namespace gorath::gl {

namespace {

const ShaderProperty uModel("uModel");
const ShaderProperty uNormalMatrix("uNormalMatrix");
const ShaderProperty uViewProjection("uViewProjection");
const ShaderProperty uTint("uTint");
const ShaderProperty uTextureRegion("uTextureRegion");
const ShaderProperty uClipRect("uClipRect");
const ShaderProperty uClipSharpness("uClipSharpness");
const ShaderProperty flashColor("_FlashColor");
const ShaderProperty intensity("_Intensity");
const ShaderProperty panelRect("_PanelRect");
const ShaderProperty panelSharpness("_PanelSharpness");

/// Shaders wrap their clock at this, before a float grows too coarse to animate with.
constexpr double clockPeriod = 3600;

/// A software renderer then fills pixels on its other threads while this one goes on with vertices.
constexpr int trianglesPerFlush = 10000;

Vector4 Channels(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Gives the start, the inverse length and the amount: 10 to 30 with amount 0.5 becomes {10, 0.05,
// 0.5}. With a direction of -1 the ramp must run downwards: -5 to -25 starts at 5 with the same
// 0.05. The minimum length keeps an empty ramp from dividing by zero.
Vector4 Packed(const Ramp& ramp, float direction = 1) {
    return {ramp.from * direction, 1 / std::max((ramp.to - ramp.from) * direction, 1e-3f),
            ramp.amount};
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// A command's own clip wins; otherwise a clipped shader takes one from its material, given as
// corner and size. A rect of {0.2, 0.1, 0.4, 0.5} with a sharpness of {8, 0} spans (0.2, 0.1) to
// (0.6, 0.6) with a softness of (0.05, 0.5), as a sharpness below 1 counts as 1.
std::optional<ClipRegion> ClipOf(const DrawCommand& command) {
    const Material& material = *command.material;
    if (command.clip || !material.shader()->isClipped) return command.clip;
    const Vector4 rect = material.GetVector(panelRect);
    const Vector4 sharpness = material.GetVector(panelSharpness);
    return ClipRegion{{rect.x, rect.y},
                      {rect.x + rect.z, rect.y + rect.w},
                      {rect.z / std::max(sharpness.x, 1.0f), rect.w / std::max(sharpness.y, 1.0f)}};
}

// Turns fractions of the target into pixels. On a target 1000 wide, a softness of 0.05 is a
// 50-pixel edge and is sent as 0.02. The half-pixel minimum caps the sharpness at 2, so a hard
// clip does not divide by zero.
void SetClip(Program& program, const ClipRegion& clip, Vector2 targetSize) {
    const Vector2 min = Vector2::Scale(clip.min, targetSize);
    const Vector2 max = Vector2::Scale(clip.max, targetSize);
    const Vector2 edge = Vector2::Max(Vector2::Scale(clip.softness, targetSize), {0.5f, 0.5f});
    program.Set(uClipRect, Vector4{min.x, min.y, max.x, max.y});
    program.Set(uClipSharpness, Vector4{1 / edge.x, 1 / edge.y});
}

bool IsFaded(const DrawCommand& command) {
    const Material& material = *command.material;
    return command.tint.a < 1 || material.opacity() < 1 || material.renderQueue() > lastOpaqueQueue;
}

void SetRasterState(const DrawCommand& command, bool isClipped) {
    const Shader& shader = *command.material->shader();
    Switch(GL_BLEND, !shader.opaque || isClipped || IsFaded(command));
    Switch(GL_DEPTH_TEST, shader.depthTest);
    Switch(GL_CULL_FACE, !shader.twoSided);
    // Depth writes follow the shader alone: a faded command of an opaque shader blends and still
    // writes depth.
    glDepthMask(shader.opaque);
    // A mirroring transform reverses the winding, so the front face flips with it; culling would
    // otherwise remove the wrong side.
    glFrontFace(command.toWorld.determinant() < 0 ? GL_CCW : GL_CW);
}

}  // namespace

PassDrawer::PassDrawer(const CameraPass& pass, const Geometry& frameGeometry, GpuAssets& assets,
                       DrawStats& stats, bool isSoftware)
    : pass(pass),
      frameGeometry(frameGeometry),
      assets(assets),
      stats(stats),
      isSoftware(isSoftware) {}

// If the shadow program does not compile, `hasShadows` stays false and `Draw` renders the pass
// unshadowed.
void PassDrawer::DrawShadows(ShadowCache& shadows) {
    Program* program = assets.ProgramOf(*Shader::Require("ShadowCaster"), {});
    if (!program) return;

    toShadowClip = pass.lighting->ShadowViewProjection();
    program->Use();
    program->Set(uViewProjection, toShadowClip);
    const ShadowCache::Work work = shadows.Update(pass.shadowCommands, toShadowClip);
    // The still map is redrawn only when the cache hands back casters for it; the moving ones are
    // drawn each time, over a map begun from it.
    if (work.still) {
        shadows.stillMap.Begin();
        DrawCasters(*program, *work.still);
    }
    shadows.map.BeginFrom(shadows.stillMap);
    DrawCasters(*program, work.moving);

    // Stays bound while the pass is drawn, as extra samplers use the units above this one.
    glActiveTexture(GL_TEXTURE0 + Program::shadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, shadows.map.texture);
    hasShadows = true;
}

void PassDrawer::DrawCasters(Program& program, std::span<const DrawCommand* const> casters) {
    glDisable(GL_BLEND);
    for (const GLenum on : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST, GL_POLYGON_OFFSET_FILL}) {
        glEnable(on);
    }
    // Pushes the casters' depth away from the light, more on steep slopes, to keep lit surfaces
    // from shadowing themselves.
    glPolygonOffset(2, 8);
    for (const DrawCommand* caster : casters) {
        glFrontFace(caster->toWorld.determinant() < 0 ? GL_CCW : GL_CW);
        DrawTriangles(program, *caster);
        stats.shadowTriangles += int(caster->indexCount / 3);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The scissor also limits `glClear`, so leaving it on would cut short the clear of the target
    // that follows.
    glDisable(GL_SCISSOR_TEST);
}

void PassDrawer::Draw(const Framebuffer& target) {
    target.Bind();
    Clear();
    // `stats` runs on across passes, so the count starts from its present value: at 4,000
    // triangles, the first flush comes once the total reaches 14,000.
    int flushedAt = stats.triangles;
    for (const DrawCommand& command : pass.commands) {
        Draw(command, {float(target.width), float(target.height)});
        if (stats.triangles - flushedAt < trianglesPerFlush) continue;
        glFlush();
        flushedAt = stats.triangles;
    }
}

void PassDrawer::Clear() const {
    const Camera& camera = *pass.camera;
    if (camera.clear == CameraClear::Nothing) return;
    const Color c = camera.backgroundColor;
    // Premultiplied, to suit the blending: 0.8 at alpha 0.5 clears to 0.4.
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    // `glClear` obeys the depth mask, which a shader that is not opaque leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (camera.clear == CameraClear::Color ? GL_COLOR_BUFFER_BIT : 0));
}

void PassDrawer::Draw(const DrawCommand& command, Vector2 targetSize) {
    const Material& material = *command.material;
    const Shader& shader = *material.shader();
    const std::optional<ClipRegion> clip = ClipOf(command);
    const bool isShadowed = hasShadows && shader.lit && !command.isVertexLit;
    // Scenery fills most of the picture, and its flat faces gain least from light at each pixel.
    const bool isScenery = isShadowed && command.mesh;
    const Features features{
        .textured = command.texture || material.mainTexture(),
        .clipped = clip.has_value(),
        .shadowed = isShadowed,
        .vertexLit = command.isVertexLit || (isSoftware && isScenery),
        .recolored = material.GetFloat(intensity) != 0 ||
                     material.GetVector(flashColor).xyz() != Vector3::zero,
    };
    Program* program = assets.ProgramOf(shader, features);
    if (!program) return;

    program->Use();
    // Uniform values stay with their program, so the pass-wide ones are sent on its first use
    // here. The list belongs to the drawer, so the next pass sends its own camera and light.
    if (std::ranges::find(prepared, program) == prepared.end()) {
        prepared.push_back(program);
        SetPassUniforms(*program);
    }
    program->SetValuesOf(material);
    program->Set(uTint, Channels(command.tint));
    program->Set(uNormalMatrix, command.toWorld.inverse().transposed());
    if (clip) SetClip(*program, *clip, targetSize);
    BindTextures(*program, command);
    SetRasterState(command, features.clipped);
    // Only the wind moves the vertices of a lit shader, and what it moves is always kept.
    if (!isSoftware || !command.mesh || shader.twoSided || !shader.lit) {
        DrawTriangles(*program, command);
        stats.triangles += int(command.indexCount / 3);
        return;
    }
    // Its shadow is cast by the whole mesh, but only what is in view is shaded.
    const Camera& camera = *pass.camera;
    const VisibleTriangles::Part part =
        assets.VisiblePartOf(command, camera.viewProjectionMatrix(), camera.toEye());
    if (part.indexCount == 0) return;
    // This path bypasses `DrawTriangles`, so it sets the matrix and counts the draw itself. Only
    // visible triangles count towards the next flush.
    program->Set(uModel, command.toWorld);
    part.geometry->Draw(0, part.indexCount);
    ++stats.drawCalls;
    stats.triangles += int(part.indexCount / 3);
}

void PassDrawer::SetPassUniforms(Program& program) const {
    const Camera& camera = *pass.camera;
    program.Set(uViewProjection, camera.viewProjectionMatrix());
    program.Set("uEye", camera.toEye());
    // Wrapped as a double and only then narrowed: 7250.5 seconds becomes 50.5.
    program.Set("uTime", Vector4{float(std::fmod(Time::preciseTime(), clockPeriod))});

    const LightingSettings& light = *pass.lighting;
    program.Set("uToKey", Vector4::From(light.toKey()));
    program.Set("uKeyColor", Channels(light.keyColor * light.keyIntensity));
    program.Set("uSkyColor", Channels(light.skyColor));
    program.Set("uBounceColor", Channels(light.bounceColor));
    program.Set("uRimColor", Channels(light.rimColor));
    program.Set("uHazeColor", Channels(light.hazeColor));
    program.Set("uHazeRange", Packed(light.haze));
    program.Set("uAbyssRange", Packed(light.abyss, -1));
    program.Set("uGroundShade", Packed(light.groundShade));
    if (!hasShadows) return;

    const Vector3 half = Vector3::one / 2;
    // Moves clip space from -1..1 to the 0..1 of texture coordinates and depth, so 0.5 becomes
    // 0.75.
    program.Set("uToShadowMap", Matrix4::TRS(half, {}, half) * toShadowClip);
    program.Set("uShadowStrength", Vector4{light.shadowStrength});
    program.Set("uShadowBlur", Vector4{light.shadowSoftness / ShadowMap::size});
    // Looking up from a little above the surface keeps it from shadowing itself.
    const float texel = light.shadowSize.magnitude() / ShadowMap::size;
    program.Set("uShadowOffset", Vector4{texel * light.shadowSoftness});
}

void PassDrawer::BindTextures(Program& program, const DrawCommand& command) {
    const Material& material = *command.material;
    const Texture* main = command.texture ? command.texture : material.mainTexture().get();
    if (main) assets.Bind(*main, Program::mainTextureUnit);
    // The material's region describes its own texture, so a command's texture is used whole.
    const Rect region = command.texture ? Rect{0, 0, 1, 1} : material.mainTextureRegion();
    program.Set(uTextureRegion, Vector4{region.x, region.y, region.width, region.height});

    for (const auto& [property, unit] : program.extraSamplers) {
        const std::shared_ptr<Texture> texture = material.GetTexture(property);
        // White stands in for a missing texture; without it the sampler would read whatever an
        // earlier command left on the unit.
        assets.Bind(texture ? *texture : *Texture::White(), unit);
    }
}

void PassDrawer::DrawTriangles(Program& program, const DrawCommand& command) {
    program.Set(uModel, command.toWorld);
    const Geometry& geometry = command.mesh ? assets.GeometryOf(*command.mesh) : frameGeometry;
    geometry.Draw(command.firstIndex, command.indexCount);
    ++stats.drawCalls;
}

}  // namespace gorath::gl
