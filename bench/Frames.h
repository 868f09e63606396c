#pragma once

#include <benchmark/benchmark.h>

#include "engine/host/SteppedHost.h"

namespace gorath {

/// Steps and draws one frame per iteration, and reports what the last frame drew.
inline DrawStats MeasureFrames(benchmark::State& state, SteppedHost& host) {
    DrawStats stats = host.Draw();
    for (auto _ : state) {
        host.Step();
        stats = host.Draw();
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    return stats;
}

}  // namespace gorath
