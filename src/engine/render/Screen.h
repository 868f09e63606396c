#pragma once

#include "base/math/Rect.h"

namespace gorath {

/// The surface that the game fits itself to. Its height is fixed when the host starts; a resized
/// window gives it its shape, within what a screen may have, and its count of pixels to a unit.
class Screen {
public:
    static int width();
    static int height();
    static Vector2 size();
    static float aspect();
    /// The part that no notch or bar covers.
    static Rect safeArea();
    /// Pixels drawn for each unit of the screen; what is rasterised ahead should be this much
    /// finer.
    static float pixelDensity();

    /// Samples for each pixel of a mesh's edge; 0 or 1 for none.
    static int antiAliasing();
    static void SetAntiAliasing(int samples);
    /// Frames a second at most; 0 or less leaves it to the display.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    /// Whether the screen saver is held off.
    static bool neverSleeps();
    static void SetNeverSleeps(bool value);

    /// For hosts and tests.
    static void SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static void SetPixelDensity(float density);
};

}  // namespace gorath
