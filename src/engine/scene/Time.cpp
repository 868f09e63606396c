#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/scene/internal/Clock.h"

namespace gorath::Time {
namespace {

Clock& clock() {
    return World::Get<Clock>();
}

}  // namespace

float time() {
    return static_cast<float>(preciseTime());
}

double preciseTime() {
    return clock().inPhysicsStep ? clock().physicsTime() : clock().scaledTime;
}

float deltaTime() {
    return clock().inPhysicsStep ? fixedDeltaTime : clock().scaledDelta;
}

float unscaledTime() {
    return static_cast<float>(clock().realTime);
}

float unscaledDeltaTime() {
    return clock().unscaledDelta;
}

double realtimeSinceStartup() {
    return clock().realTime;
}

float timeScale() {
    return clock().scale;
}

void SetTimeScale(float scale) {
    clock().scale = std::max(0.0f, scale);
}

std::int64_t frameCount() {
    return clock().frame;
}

bool inPhysicsStep() {
    return clock().inPhysicsStep;
}

}  // namespace gorath::Time
