/*
 * Reads and writes one ScreenState, which belongs to the world, so that settings are not shared
 * between worlds and start from the defaults below.
 */
#include "engine/render/Screen.h"

#include "engine/scene/World.h"

namespace gorath {

namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    // Repeats the default width and height, so the three must be changed together.
    Rect safeArea{0, 0, 1280, 720};
    float pixelDensity = 1;
    int antiAliasing = 4;
    int targetFrameRate = 0;
    bool neverSleeps = false;
};

ScreenState& State() {
    return World::Get<ScreenState>();
}

}  // namespace

Vector2 Screen::size() {
    return {float(width()), float(height())};
}

float Screen::aspect() {
    // Divides as floats, since whole numbers would turn 1280 by 720 into 1 and not 1.78.
    return float(width()) / float(height());
}

void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
    // Comes last because size() reads the new width and height. It covers the whole screen again,
    // so a smaller safe area has to be set after each SetSize.
    State().safeArea = Rect::MinMax({}, size());
}

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

Rect Screen::safeArea() {
    return State().safeArea;
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}

float Screen::pixelDensity() {
    return State().pixelDensity;
}

void Screen::SetPixelDensity(float density) {
    State().pixelDensity = density;
}

int Screen::antiAliasing() {
    return State().antiAliasing;
}

void Screen::SetAntiAliasing(int samples) {
    State().antiAliasing = samples;
}

int Screen::targetFrameRate() {
    return State().targetFrameRate;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

bool Screen::neverSleeps() {
    return State().neverSleeps;
}

void Screen::SetNeverSleeps(bool value) {
    State().neverSleeps = value;
}

}  // namespace gorath
