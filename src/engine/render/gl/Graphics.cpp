#include "engine/render/Graphics.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/FreedMemory.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePlan.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/PassDrawer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace gorath {

namespace {

/// Multisampling doubles what a frame costs in software, which only a light scene can afford. The
/// gap between the two keeps a scene near the limit from flickering.
constexpr std::size_t heavySceneTriangles = 40'000;
constexpr std::size_t lightSceneTriangles = 25'000;

void Fit(std::optional<gl::Framebuffer>& buffer, int width, int height, int samples,
         GLenum depthFormat = GL_DEPTH_COMPONENT24) {
    if (buffer && buffer->width == width && buffer->height == height &&
        buffer->samples == samples && buffer->depthFormat == depthFormat) {
        return;
    }
    buffer.emplace(width, height, samples, 0, depthFormat);
}

/// Multisampling ends with the last mesh: the interface on top is far cheaper without it.
std::size_t CountPassesToSmooth(std::span<const CameraPass> passes) {
    std::size_t count = passes.size();
    while (count > 0 && !passes[count - 1].hasMeshes) --count;
    // The change of buffers leaves the depth behind, so it happens where that is cleared anyway.
    while (count > 0 && count < passes.size() &&
           passes[count].camera->clear == CameraClear::Nothing) {
        ++count;
    }
    return count;
}

std::size_t CountTriangles(std::span<const CameraPass> passes) {
    std::size_t count = 0;
    for (const CameraPass& pass : passes) {
        for (const DrawCommand& command : pass.commands) count += command.indexCount / 3;
    }
    return count;
}

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

/// Drops the screen's cameras that show nothing and clear nothing that a later one relies on.
void DropIdlePasses(std::vector<CameraPass>& passes) {
    bool isDepthNeeded = false;
    for (std::size_t i = passes.size(); i-- > 0 && !passes[i].camera->targetTexture;) {
        const CameraClear clear = passes[i].camera->clear;
        const bool isClearSeen =
            clear == CameraClear::Color || (clear != CameraClear::Nothing && isDepthNeeded);
        if (passes[i].commands.empty() && !isClearSeen) {
            passes.erase(passes.begin() + std::ptrdiff_t(i));
        } else {
            isDepthNeeded = clear == CameraClear::Nothing;
        }
    }
}

void ClearToBlack() {
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

struct Graphics::Device {
    int ChooseSamples(std::span<const CameraPass> passes);
    void DrawPasses();
    void DrawPass(const CameraPass& pass, const gl::Framebuffer& target);
    void DrawOnto(const gl::Framebuffer& target, std::span<const CameraPass> passes, bool isBlank);

    FramePlan plan;
    DrawStats stats;
    GLint maxSamples = 1;
    const bool isSoftware = IsSoftwareRenderer();
    bool isSceneHeavy = false;
    /// `Scenes::replacements` when the last frame was drawn.
    int scenesSeen = 0;
    bool isTrimDue = false;
    gl::GpuAssets assets;
    gl::Geometry frameGeometry;
    std::optional<gl::ShadowCache> shadows;
    std::optional<gl::Framebuffer> multisampled;
    std::optional<gl::Framebuffer> picture;
};

int Graphics::Device::ChooseSamples(std::span<const CameraPass> passes) {
    isSceneHeavy =
        CountTriangles(passes) > (isSceneHeavy ? lightSceneTriangles : heavySceneTriangles);
    return isSoftware && isSceneHeavy ? 1 : std::min(Screen::antiAliasing(), maxSamples);
}

void Graphics::Device::DrawPass(const CameraPass& pass, const gl::Framebuffer& target) {
    gl::PassDrawer drawer(pass, frameGeometry, assets, stats, isSoftware);
    if (!pass.shadowCommands.empty()) {
        drawer.DrawShadows(shadows ? *shadows : shadows.emplace());
    }
    drawer.Draw(target);
}

void Graphics::Device::DrawOnto(const gl::Framebuffer& target, std::span<const CameraPass> passes,
                                bool isBlank) {
    if (isBlank && (passes.empty() || passes.front().camera->clear != CameraClear::Color)) {
        target.Bind();
        ClearToBlack();
    }
    for (const CameraPass& pass : passes) DrawPass(pass, target);
}

void Graphics::Device::DrawPasses() {
    std::span<const CameraPass> passes = plan.passes;
    for (; !passes.empty() && passes.front().camera->targetTexture; passes = passes.subspan(1)) {
        DrawPass(passes.front(), assets.FramebufferOf(*passes.front().camera->targetTexture));
    }

    const int samples = ChooseSamples(passes);
    if (samples <= 1 && multisampled) {
        multisampled.reset();
        // A software renderer keeps the samples in the process's own memory, which the allocator
        // would otherwise hold on to for as long as the heavy scene lasts.
        if (isSoftware) {
            glFinish();
            ReturnFreedMemory();
        }
    }
    const std::size_t smooth = samples > 1 ? CountPassesToSmooth(passes) : 0;
    if (smooth > 0) {
        // Only light scenes are smoothed in software, and their cameras see short enough depths
        // for 16 bits to keep surfaces apart; 24 would take twice the memory for each sample.
        Fit(multisampled, picture->width, picture->height, samples,
            isSoftware ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24);
        DrawOnto(*multisampled, passes.first(smooth), true);
        multisampled->CopyTo(*picture);
    }
    DrawOnto(*picture, passes.subspan(smooth), smooth == 0);
}

Graphics::Graphics() : device(std::make_unique<Device>()) {
    glGetIntegerv(GL_MAX_SAMPLES, &device->maxSamples);
}

Graphics::~Graphics() {
    if (World::exists()) RenderScene::current().graphicsClosing();
}

DrawStats Graphics::Draw(int width, int height) {
    Device& d = *device;
    d.stats = {};
    d.plan.Build();
    DropIdlePasses(d.plan.passes);
    d.frameGeometry.Upload(d.plan.vertices, d.plan.indices, GL_STREAM_DRAW);
    for (const CameraPass& pass : d.plan.passes) {
        for (const DrawCommand& command : pass.commands) d.assets.Prepare(command);
    }

    Fit(d.picture, width, height, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    d.DrawPasses();

    d.picture->Bind();
    RenderScene::current().overlay();
    d.stats.uploads = d.assets.TakeUploads();
    // The first frame of a new scene drops the copies of what only the old ones drew.
    const int scenes = Scenes::replacements();
    const bool isNewScene = scenes != d.scenesSeen;
    d.scenesSeen = scenes;
    if (d.assets.Sweep(isNewScene) > 0 && isNewScene) {
        // A software renderer frees a texture only once the drawing that reads it is done, and
        // some of it later still, so the memory is handed back now and once more a frame later.
        glFinish();
        ReturnFreedMemory();
        d.isTrimDue = true;
    } else if (std::exchange(d.isTrimDue, false)) {
        ReturnFreedMemory();
    }
    return d.stats;
}

void Graphics::Present(Rect area) const {
    const gl::Framebuffer& picture = device->picture.value();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    ClearToBlack();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture.name);
    glBlitFramebuffer(0, 0, picture.width, picture.height, GLint(area.xMin()), GLint(area.yMin()),
                      GLint(area.xMax()), GLint(area.yMax()), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Graphics::Finish() const {
    glFinish();
}

std::shared_ptr<Texture> Graphics::Capture() const {
    const gl::Framebuffer& picture = device->picture.value();
    std::vector<std::uint8_t> texels(std::size_t(picture.width) * picture.height * 4);
    picture.Bind();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    for (std::size_t alpha = 3; alpha < texels.size(); alpha += 4) texels[alpha] = 255;

    auto texture = std::make_shared<Texture>(picture.width, picture.height);
    texture->SetPixels(texels);
    return texture;
}

}  // namespace gorath
