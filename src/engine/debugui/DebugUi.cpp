#include "engine/debugui/DebugUi.h"

#include <imgui.h>

#include "engine/debugui/DebugUiSystem.h"
#include "engine/scene/Component.h"

namespace gorath::DebugUi {
namespace {

void ShowTooltip(const std::string& tooltip) {
    if (!tooltip.empty() && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", tooltip.c_str());
}

}  // namespace

Event<>& pass() {
    return World::Get<DebugUiSystem>().pass;
}

void Label(Rect area, const std::string& text, Alignment alignment) {
    World::Get<DebugUiSystem>().EnsureFrame();
    const ImVec2 size = ImGui::CalcTextSize(text.c_str());
    const Vector2 fraction = FractionOf(alignment);
    const ImVec2 corner{area.x + (area.width - size.x) * fraction.x,
                        area.y + (area.height - size.y) * (1 - fraction.y)};
    ImDrawList& canvas = *ImGui::GetBackgroundDrawList();
    canvas.AddText({corner.x + 1, corner.y + 1}, IM_COL32_BLACK, text.c_str());
    canvas.AddText(corner, IM_COL32_WHITE, text.c_str());
}

Rect Window(const std::string& title, Rect area, const Action<>& contents) {
    World::Get<DebugUiSystem>().EnsureFrame();
    if (!ImGui::IsMouseDown(ImGuiMouseButton_Left)) ImGui::SetNextWindowPos({area.x, area.y});
    ImGui::SetNextWindowSize({area.width, area.height});
    if (ImGui::Begin(title.c_str(), nullptr,
                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoResize)) {
        RunGuarded(nullptr, contents);
    }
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
    ImGui::Checkbox(caption.c_str(), &value);
    ShowTooltip(tooltip);
    return value;
}

void SameLine() {
    ImGui::SameLine();
}

void ScrollArea(const ScrollStyle& style, bool jumpsToEnd, const Action<>& contents) {
    const float fontScale = style.fontSize / ImGui::GetFontSize();
    ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, style.barWidth);
    const float roomBelow = style.roomBelow + ImGui::GetStyle().ItemSpacing.y;
    if (ImGui::BeginChild("Scroll", {0, -roomBelow}, /*border=*/true)) {
        ImGui::SetWindowFontScale(fontScale);
        RunGuarded(nullptr, contents);
        if (jumpsToEnd) ImGui::SetScrollHereY(1);
    }
    ImGui::EndChild();
    ImGui::PopStyleVar();
}

}  // namespace gorath::DebugUi
