/*
 * Sweeps a round or flattened cross-section along a path. The path is cut into sections, each end
 * is closed by a cap of further sections, and `Surface::Loft` joins the rings made from them. A
 * radius of zero stands for a single point throughout.
 */
#include <cmath>

#include "bake/model/Shapes.h"

namespace gorath::bake {
namespace {

struct Section {
    vec3 centre;
    vec3 forward;
    vec3 across;
    float radius;
    float along;
};

/// Carries `across` from section to section without twisting it. It starts as near to x as it can.
std::vector<Section> Sections(const std::vector<vec3>& path, const std::vector<float>& radii) {
    std::vector<Section> sections;
    const std::size_t last = path.size() - 1;
    // A path that sets out nearly along x starts from y instead, as taking the forward part out of
    // x would leave almost nothing to normalise. The path needs at least two points.
    vec3 across = std::abs(Direction(path[1] - path[0]).x) < 0.8f ? vec3(1, 0, 0) : vec3(0, 1, 0);
    for (std::size_t index = 0; index <= last; ++index) {
        const vec3 before = index > 0 ? Direction(path[index] - path[index - 1]) : vec3(0);
        const vec3 after = index < last ? Direction(path[index + 1] - path[index]) : vec3(0);
        const vec3 forward = Direction(before + after);
        across = Direction(across - forward * glm::dot(across, forward));
        const float along = static_cast<float>(index) / static_cast<float>(last);
        sections.push_back({path[index], forward, across, Gradient(radii, along), along});
    }
    return sections;
}

/// The sections that close an end, from the tube outward. `way` is -1 at its start and 1 at its
/// end.
std::vector<Section> Cap(const Section& end, float way, int steps, bool isBlunt) {
    std::vector<Section> cap;
    // With two steps and a radius of 1, the cap passes 0.71 out at radius 0.71 and ends 1 out at
    // radius 0. An end that is already a point gets no cap.
    for (int step = 1; step <= steps && end.radius > 0; ++step) {
        const float angle = pi / 2 * static_cast<float>(step) / static_cast<float>(steps);
        Section& section = cap.emplace_back(end);
        section.centre += end.forward * way * end.radius * (isBlunt ? 0 : std::sin(angle));
        // The last radius is set to exactly 0, because the cosine of a rounded pi / 2 may not be,
        // and `MakeTube` makes a single point only at 0.
        section.radius = step == steps ? 0 : end.radius * std::cos(angle);
    }
    return cap;
}

}  // namespace

Surface MakeTube(const ShapeRequest& request) {
    const std::vector<vec3> points = request.main.Points(2);
    const std::vector<float> radii = request.entry.At("radius").Numbers();
    const float flatten = request.entry["flatten"].Number(1);
    const bool isBlunt = request.entry["blunt"].Flag();
    const int sides = request.Sides(std::ranges::max(radii));

    const bool isStraight = points.size() == 2 && !request.entry["steps"].IsSet();
    // A straight tube needs just enough pieces for each radius to have its own section: three
    // radii take two.
    const int steps =
        isStraight ? std::max(1, static_cast<int>(radii.size()) - 1) : request.Steps();
    std::vector<Section> sections = Sections(Spline(points, steps), radii);

    // A round cap spans a quarter circle, so it gets about a quarter of the sides: 2 steps for 8
    // sides, 3 for 12.
    const int capSteps = isBlunt ? 1 : std::max(1, (sides + 2) / 4);
    const std::vector<Section> start = Cap(sections.front(), -1, capSteps, isBlunt);
    const std::vector<Section> end = Cap(sections.back(), 1, capSteps, isBlunt);
    // `Cap` lists sections from the tube outward, so the start cap goes in backward to keep the
    // order from tip to tip.
    sections.insert(sections.begin(), start.rbegin(), start.rend());
    sections.insert(sections.end(), end.begin(), end.end());

    std::vector<Surface::Ring> rings;
    for (const Section& section : sections) {
        // Cap sections copy the `along` of their end, so a blunt end is creased at its rim, and
        // the flat disc shares no normals with the wall.
        Surface::Ring ring{.along = section.along,
                           .isCrease = isBlunt && (section.along == 0 || section.along == 1)};
        const vec3 up = glm::cross(section.forward, section.across) * flatten;
        for (int side = 0; side < (section.radius > 0 ? sides : 1); ++side) {
            const float angle = 2 * pi * static_cast<float>(side) / static_cast<float>(sides);
            ring.points.push_back(section.centre +
                                  section.radius *
                                      (section.across * std::cos(angle) + up * std::sin(angle)));
        }
        rings.push_back(ring);
    }
    return Surface::Loft(rings);
}

}  // namespace gorath::bake
