#pragma once

#include <cstdint>
#include <string>

#include "base/Event.h"
#include "engine/scene/World.h"

struct ImGuiContext;

namespace gorath {

/// Runs Dear ImGui for `DebugUi`: feeds it the pointer and draws its result. It does no work until
/// something is shown, and needs GL only in frames that are drawn.
class DebugUiSystem : public System {
public:
    DebugUiSystem();
    ~DebugUiSystem() override;

    /// Opens ImGui's frame for the present pass, unless that has happened.
    void EnsureFrame();

    Event<> pass;

private:
    void OnPhase(FramePhase phase) override;

    /// Runs this frame's pass, unless that has happened.
    void Update();
    void RunPass(bool withButtons);
    void CreateContext();
    void Draw();
    void ReleaseGraphics();

    ImGuiContext* context = nullptr;
    std::string fontFile;
    std::int64_t lastFrame = -2;
    bool hasFrame = false;
    bool hearsButtons = false;
    bool hasGraphics = false;
};

}  // namespace gorath
