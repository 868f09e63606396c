/*
 * Wraps Dear ImGui in a few calls that handlers of `pass` make while a pass runs. `Label` and
 * `Window` can come first in a pass, so they have `DebugUiSystem` open the ImGui frame; the
 * widgets rely on the window around them having done so. Labels go straight to the background draw
 * list, behind the windows, while callers' contents run guarded between ImGui's begin and end
 * calls.
 */
#include "engine/debugui/DebugUi.h"

#include <imgui.h>

#include <cfloat>

#include "engine/debugui/DebugUiSystem.h"
#include "engine/scene/Component.h"

namespace gorath::DebugUi {
namespace {

// ImGui's hover test concerns the item submitted last, so this must directly follow its widget.
void ShowTooltip(const std::string& tooltip) {
    if (!tooltip.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", tooltip.c_str());
}

}  // namespace

Event<>& pass() {
    return World::Get<DebugUiSystem>().pass;
}

void Label(Rect area, const std::string& text, Alignment alignment, const LabelStyle& style) {
    DebugUiSystem& system = World::Get<DebugUiSystem>();
    system.EnsureFrame();
    ImFont* font = system.FontNamed(style.font);
    const ImVec2 size = font->CalcTextSizeA(style.size, FLT_MAX, 0, text.c_str());
    const Vector2 fraction = FractionOf(alignment);
    // With x 10, width 200, margin 4 and outline 1, room is 5; text 90 wide at a fraction of 0.5
    // starts at 15 + (200 - 10 - 90) * 0.5 = 65. Text wider than the room makes the difference
    // negative and overhangs. The vertical fraction is turned over, so 1 means the top.
    const float room = style.margin.x + style.outline;
    const float headroom = style.margin.y + style.outline;
    const ImVec2 corner{
        area.x + room + (area.width - 2 * room - size.x) * fraction.x,
        area.y + headroom + (area.height - 2 * headroom - size.y) * (1 - fraction.y)};
    ImDrawList& canvas = *ImGui::GetBackgroundDrawList();
    const auto colour = [](Color color) {
        return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
    };
    // The outline is the text drawn round the letters in eight directions.
    if (style.outline > 0) {
        // Keeps the diagonal copies as far out as the straight ones: an outline of 2 gives about
        // 1.41 along each axis, which is again 2 in length.
        const float diagonal = style.outline * 0.7071f;
        const ImVec2 offsets[] = {{style.outline, 0},    {-style.outline, 0},
                                  {0, style.outline},    {0, -style.outline},
                                  {diagonal, diagonal},  {-diagonal, diagonal},
                                  {diagonal, -diagonal}, {-diagonal, -diagonal}};
        for (const ImVec2& offset : offsets) {
            canvas.AddText(font, style.size, {corner.x + offset.x, corner.y + offset.y},
                           colour(style.outlineColor), text.c_str());
        }
    }
    // Comes last so that the letters cover the outline's copies.
    canvas.AddText(font, style.size, corner, colour(style.color), text.c_str());
}

Rect Window(const std::string& title, Rect area, const Action<>& contents) {
    World::Get<DebugUiSystem>().EnsureFrame();
    // The caller's position holds only while the button is up; during a press ImGui may move the
    // window. The caller has to keep the returned rectangle and pass it in next time, or the
    // window jumps back on release.
    if (!ImGui::IsMouseDown(ImGuiMouseButton_Left)) ImGui::SetNextWindowPos({area.x, area.y});
    ImGui::SetNextWindowSize({area.width, area.height});
    if (ImGui::Begin(title.c_str(), nullptr,
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize)) {
        RunGuarded(nullptr, contents);
    }
    // Read before `End`, while this is still the current window. `End` is due even when `Begin`
    // returned false.
    const ImVec2 corner = ImGui::GetWindowPos();
    ImGui::End();
    return {corner.x, corner.y, area.width, area.height};
}

void Text(const std::string& text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4{color.r, color.g, color.b, color.a});
    ImGui::PushTextWrapPos();
    ImGui::TextUnformatted(text.c_str());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

bool Button(const std::string& caption, float height, const std::string& tooltip) {
    const bool isClicked = ImGui::Button(caption.c_str(), {0, height});
    ShowTooltip(tooltip);
    return isClicked;
}

bool Toggle(const std::string& caption, bool value, const std::string& tooltip) {
    // This flips the local copy, so the caller must store the result.
    ImGui::Checkbox(caption.c_str(), &value);
    ShowTooltip(tooltip);
    return value;
}

void SameLine() {
    ImGui::SameLine();
}

void ScrollArea(const ScrollStyle& style, bool jumpsToEnd, const Action<>& contents) {
    // ImGui takes a factor, not a size: 27 wanted over a current 18 gives 1.5.
    const float fontScale = style.fontSize / ImGui::GetFontSize();
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, style.barWidth);
    // A negative child height leaves that much free at the bottom. The item gap that follows the
    // child is added, so 40 with a gap of 4 becomes -44.
    const float roomBelow = style.roomBelow + ImGui::GetStyle().ItemSpacing.y;
    if (ImGui::BeginChild("Scroll", {0, -roomBelow}, /*border=*/true)) {
        ImGui::SetWindowFontScale(fontScale);
        RunGuarded(nullptr, contents);
        // Must follow the contents, since it scrolls to where the last of them ended.
        if (jumpsToEnd) ImGui::SetScrollHereY(1);
    }
    ImGui::EndChild();
    ImGui::PopStyleVar();
}

}  // namespace gorath::DebugUi
