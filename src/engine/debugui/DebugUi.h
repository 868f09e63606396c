#pragma once

#include <string>

#include "base/Action.h"
#include "base/Event.h"
#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "base/math/Vector2.h"
#include "engine/ui/Alignment.h"

/// The developers' immediate-mode interface, drawn over everything else:
///
///     DebugUi::pass().Connect(this, &Console::Draw);
///     ...
///     area = DebugUi::Window("Console", area, [&] { if (DebugUi::Button("Clear")) Clear(); });
///
/// Rectangles are in `Screen`'s units from the **top** left. Windows keep the pointer from the
/// game.
namespace gorath::DebugUi {

/// Everything below may be called only from this. It fires when a frame is drawn or the pointer is
/// at work, so not in every frame, and now and then twice in one.
Event<>& pass();

/// How a bare label is written: in the plain face unless `font` names the label face
/// ("fonts/label"), `size` pixels high, with an outline `outline` pixels wide, and kept `margin`
/// pixels inside its area.
struct LabelStyle {
    std::string font;
    float size = 18;
    Color color = Color::white;
    Color outlineColor = Color::black;
    float outline = 1;
    Vector2 margin;
};

/// Bare text, which lets the pointer through.
void Label(Rect area, const std::string& text, Alignment alignment = Alignment::TopLeft,
           const LabelStyle& style = {});

/// Returns where the window is after the user has dragged it. Its title identifies it.
Rect Window(const std::string& title, Rect area, const Action<>& contents);

// The rest goes inside a window, each below the last unless `SameLine` comes between.

void Text(const std::string& text, Color color = Color::white);
/// True when it has been clicked. A height of 0 fits the caption.
bool Button(const std::string& caption, float height = 0, const std::string& tooltip = {});
/// Returns the new value.
bool Toggle(const std::string& caption, bool value, const std::string& tooltip = {});
void SameLine();

struct ScrollStyle {
    /// The area takes the rest of the window but for this.
    float roomBelow;
    float barWidth;
    float fontSize;
};

void ScrollArea(const ScrollStyle& style, bool jumpsToEnd, const Action<>& contents);

}  // namespace gorath::DebugUi
