#pragma once

#include <algorithm>
#include <cstdint>

namespace gorath {

/// The state behind `Time`.
struct Clock {
    static constexpr double physicsStep = 0.02;
    /// After a stall the game slows down instead of running physics steps without end.
    static constexpr double longestFrame = 1.0 / 3;
    /// Sums of frame times fall short of a round moment by less than this.
    static constexpr double tolerance = 1e-6;

    void BeginFrame(double seconds) {
        const double scaled = std::min(seconds, longestFrame) * scale;
        ++frame;
        realTime += seconds;
        scaledTime += scaled;
        unscaledDelta = static_cast<float>(seconds);
        scaledDelta = static_cast<float>(scaled);
    }

    /// Enters the next physics step if one is due.
    bool BeginPhysicsStep() {
        inPhysicsStep = scale > 0 && physicsTime() + physicsStep <= scaledTime + tolerance;
        if (inPhysicsStep) ++physicsSteps;
        return inPhysicsStep;
    }

    double physicsTime() const { return static_cast<double>(physicsSteps) * physicsStep; }

    std::int64_t frame = 0;
    std::int64_t physicsSteps = 0;
    double realTime = 0;
    double scaledTime = 0;
    /// Before the first frame, scripts that divide by it or sum it up get a likely value.
    float unscaledDelta = physicsStep;
    float scaledDelta = physicsStep;
    float scale = 1;
    bool inPhysicsStep = false;
};

}  // namespace gorath
