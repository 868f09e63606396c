/*
 * Builds a ribbon of eleven points between two transforms, afresh at each submission, so it
 * follows both ends as they move. Arch lifts the middle and crackle pushes the points about, while
 * the two ends stay fixed.
 */
#include "battle/presentation/units/beams/BeamRenderer.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/reflect/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace gorath {
namespace {

constexpr std::size_t pointCount = 11;

}  // namespace

GORATH_REGISTER(BeamRenderer);

void BeamRenderer::Describe(Fields<BeamRenderer>& fields) {
    fields.Base<RibbonRenderer>();
    fields.Add("from", &BeamRenderer::from);
    fields.Add("to", &BeamRenderer::to);
    fields.Add("toOffset", &BeamRenderer::toOffset);
    fields.Add("arch", &BeamRenderer::arch);
    fields.Add("crackle", &BeamRenderer::crackle);
    fields.Add("cracklesPerSecond", &BeamRenderer::cracklesPerSecond);
}

void BeamRenderer::Submit(DrawList& list) {
    if (width <= 0) return;
    const Vector3 start = from->position();
    const Vector3 end = to->position() + toOffset;
    // Seeded by time and length: it holds still in a pause, and no two beams twitch alike.
    const double beat = Time::time() * cracklesPerSecond + Vector3::Distance(start, end) * 100;
    // Dropping the fraction keeps one shape until the beat reaches the next whole number, about 20
    // times a second by default while the ends keep their distance.
    RandomGenerator chance(static_cast<std::uint64_t>(beat));

    std::array<Vector3, pointCount> points;
    for (std::size_t i = 0; i < pointCount; ++i) {
        const float along = static_cast<float>(i) / (pointCount - 1);
        // A parabola that is 0 at both ends and 1 in the middle: 0.1 along gives 0.36, and 0.5
        // gives 1.
        const float slack = 4 * along * (1 - along);
        // Alternating signs make neighbouring points zigzag, and the lower bound of 0.2 keeps each
        // one off the line. Without crackle this is 0, which leaves only the arch.
        const float stray = crackle * chance.Range(0.2f, 1.0f) * (i % 2 == 0 ? 1.0f : -1.0f);
        points[i] = Vector3::Lerp(start, end, along) + Vector3(stray / 2, arch + stray, 0) * slack;
    }
    SubmitRibbon(list, points);
}

}  // namespace gorath
