/*
 * Records the object's position at each late update and, when submitted, turns the record into
 * ribbon points from newest to oldest. Recording and drawing share the clock that `unscaledTime`
 * picks, and `time` limits both what is remembered and what is drawn.
 */
#include "engine/render/TrailRenderer.h"

#include <vector>

#include "base/reflect/Fields.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gorath {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Base<RibbonRenderer>();
    fields.Add("time", &TrailRenderer::time);
    fields.Add("unscaledTime", &TrailRenderer::unscaledTime);
}
GORATH_REGISTER(TrailRenderer);

double TrailRenderer::now() const {
    return unscaledTime ? Time::realtimeSinceStartup() : Time::preciseTime();
}

void TrailRenderer::OnEnable() {
    RibbonRenderer::OnEnable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    track.Record(now(), transform()->position(), time);
}

void TrailRenderer::Submit(DrawList& list) {
    const std::span<const Track::Sample> samples = track.samples();
    if (samples.empty()) return;

    std::vector<Vector3> points{transform()->position()};
    // Points much closer than the width would only make the ribbon twist.
    const auto extendTo = [&](Vector3 point) {
        // Measuring from the last point kept lets slow movement add up until it earns a point.
        if (Vector3::Distance(point, points.back()) > width * 0.1f) points.push_back(point);
    };
    const double oldest = now() - time;
    for (auto sample = samples.rbegin(); sample != samples.rend() && sample->time > oldest;
         ++sample) {
        extendTo(sample->position);
    }
    // Interpolating the end at exactly `oldest` lets the tail shrink smoothly rather than jump
    // from sample to sample. A younger track ends at its first sample.
    extendTo(track.PositionAt(oldest));
    SubmitRibbon(list, points);
}

}  // namespace gorath
