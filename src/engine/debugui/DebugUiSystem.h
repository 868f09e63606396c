#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "base/Event.h"
#include "engine/scene/World.h"

struct ImFont;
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
    /// One of the faces loaded with the context ("fonts/fallback", "fonts/label"), else the first.
    ImFont* FontNamed(std::string_view name);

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
    /// The faces' bytes, which the atlas reads from but does not own.
    std::map<std::string, std::string, std::less<>> fontFiles;
    std::map<std::string, ImFont*, std::less<>> fonts;
    std::int64_t lastFrame = -2;
    bool hasFrame = false;
    bool hearsButtons = false;
    bool hasGraphics = false;
};

}  // namespace gorath
