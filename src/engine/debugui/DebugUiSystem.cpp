/*
 * Runs Dear ImGui in passes: `RunPass` fires `pass`, whose handlers open a frame when they show
 * something, and `Draw` later hands the result to OpenGL. A pass can be set off by a scene about
 * to draw, by the pointer at work or by the router asking whether it is covered; `Update` lets
 * through only the first of these in a frame. `hasFrame` tells whether the latest pass showed
 * anything. The context and the GL backend are each made on first need.
 */
#include "engine/debugui/DebugUiSystem.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "engine/input/Input.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentFiles.h"
#include "engine/scene/Time.h"
#include "engine/ui/PointerRouter.h"

namespace gorath {
namespace {

constexpr float fontSize = 18;
constexpr float labelFontSize = 48;

}  // namespace

DebugUiSystem::DebugUiSystem() {
    RenderScene& scene = RenderScene::current();
    scene.willDraw.Connect(this, &DebugUiSystem::Update);
    scene.overlay.Connect(this, &DebugUiSystem::Draw);
    scene.graphicsClosing.Connect(this, &DebugUiSystem::ReleaseGraphics);
    // The pass runs first, so that the answer fits this frame's windows. `hasFrame` is tested
    // before ImGui is asked, because without it there may be no context.
    PointerRouter::current().isCovered = [this] {
        Update();
        return hasFrame && ImGui::GetIO().WantCaptureMouse;
    };
}

DebugUiSystem::~DebugUiSystem() {
    // The backend's shutdown uses the ImGui context, so it goes first.
    ReleaseGraphics();
    if (context) ImGui::DestroyContext(context);
}

void DebugUiSystem::EnsureFrame() {
    if (std::exchange(hasFrame, true)) return;
    if (!context) CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Screen::size().x, Screen::size().y};
    io.DisplayFramebufferScale = {Screen::pixelDensity(), Screen::pixelDensity()};
    // ImGui insists on time moving forward, so a delta of zero is raised a little.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    // Input counts from the bottom and ImGui from the top: on a screen 720 high, 700 becomes 20.
    io.MousePos = {Input::pointerPosition().x, Screen::size().y - Input::pointerPosition().y};
    // Otherwise the button keeps the state it had, and a preparatory pass cannot take a new press.
    if (hearsButtons) {
        io.MouseDown[0] = Input::pointerHeld();
        io.MouseWheel = Input::wheel();
    }
    ImGui::NewFrame();
}

ImFont* DebugUiSystem::FontNamed(std::string_view name) {
    if (!context) CreateContext();
    const auto found = fonts.find(name);
    return found != fonts.end() ? found->second : ImGui::GetIO().Fonts->Fonts[0];
}

void DebugUiSystem::OnPhase(FramePhase phase) {
    // `pointerUp` counts too, because an ImGui button reports its click on release, when the
    // pointer is no longer held.
    const bool isPointerAtWork = Input::pointerHeld() || Input::pointerUp() || Input::wheel() != 0;
    if (phase == FramePhase::Begin && isPointerAtWork) Update();
}

void DebugUiSystem::Update() {
    // After a pass in frame 10, frame 11 runs one pass and frame 15 runs two; a second call in
    // either returns at once. The initial -2 makes frame 0 run two as well.
    const std::int64_t previous = std::exchange(lastFrame, Time::frameCount());
    if (previous == lastFrame) return;
    // ImGui hit-tests against the layout of the pass before, which must not be an old one.
    if (previous != lastFrame - 1) RunPass(false);
    RunPass(true);
}

void DebugUiSystem::RunPass(bool withButtons) {
    // Both flags are set before the event fires, because `EnsureFrame` reads them. If no handler
    // opened a frame there is none to render.
    hearsButtons = withButtons;
    hasFrame = false;
    RunGuarded(nullptr, pass);
    if (hasFrame) ImGui::Render();
}

void DebugUiSystem::CreateContext() {
    context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    // Wide enough for a finger.
    ImGui::GetStyle().ScrollbarSize = 28;
    ImGui::GetStyle().FramePadding = {10, 6};

    // The plain face comes first, so that it is the windows' own. The label face serves bare
    // labels, which it draws at larger sizes, so it is rasterised large.
    const std::pair<const char*, float> faces[] = {{"fonts/fallback", fontSize},
                                                   {"fonts/label", labelFontSize}};
    for (const auto& [name, size] : faces) {
        std::optional<std::string> bytes = ContentFiles::Read(std::string(name) + ".ttf");
        if (!bytes || bytes->empty()) continue;
        // Map entries stay where they are, so the pointer given to the atlas holds while later
        // faces are added.
        std::string& file = fontFiles[name] = std::move(*bytes);
        ImFontConfig config;
        config.FontDataOwnedByAtlas = false;
        // Rasterised at the screen's density and scaled back for layout: at density 2, 18 is
        // rasterised at 36 and shown at half that.
        fonts[name] = io.Fonts->AddFontFromMemoryTTF(file.data(), static_cast<int>(file.size()),
                                                     size * Screen::pixelDensity(), &config);
        io.FontGlobalScale = 1 / Screen::pixelDensity();
    }
    io.Fonts->Build();
}

void DebugUiSystem::Draw() {
    if (!hasFrame) return;
    if (!std::exchange(hasGraphics, true)) ImGui_ImplOpenGL3_Init("#version 300 es");
    // Creates the font texture if there is none yet, so it must precede the reading of `TexID`.
    ImGui_ImplOpenGL3_NewFrame();
    // The pass may have run before the font had a texture; nothing else is ever drawn.
    ImDrawData* data = ImGui::GetDrawData();
    for (ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
        for (ImDrawCmd& command : list->CmdBuffer) command.TextureId = ImGui::GetIO().Fonts->TexID;
    }
    ImGui_ImplOpenGL3_RenderDrawData(data);
}

void DebugUiSystem::ReleaseGraphics() {
    // Clearing the flag allows repeated calls, and lets a later `Draw` start the backend again.
    if (std::exchange(hasGraphics, false)) ImGui_ImplOpenGL3_Shutdown();
}

}  // namespace gorath
