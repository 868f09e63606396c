#pragma once

#include <cstdint>

/// The frame clock, in seconds. It moves only when the host steps the world.
namespace gorath::Time {

/// The length of a physics step.
inline constexpr float fixedDeltaTime = 0.02f;

/// Scaled time of this frame; inside a physics step, of that step.
float time();
double preciseTime();
/// Scaled time since the last frame; inside a physics step, the step's length.
float deltaTime();

float unscaledTime();
float unscaledDeltaTime();

/// The host's time since the start. Unlike scaled time, it counts a long stall in full.
double realtimeSinceStartup();

/// 0 stops physics steps and scaled waits, while frames go on.
float timeScale();
void SetTimeScale(float scale);

std::int64_t frameCount();
bool inPhysicsStep();

}  // namespace gorath::Time
