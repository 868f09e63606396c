/*
 * Makes the surface of each kind of shape from its written sizes, in the shape's own space.
 * `FindShapeKind` looks a name up in a table that pairs it with a maker and the extra keys it
 * accepts. Most makers here draw a profile and let `Revolve` sweep it into rings, while boxes and
 * sheets build their rings themselves, and `Surface::Loft` joins these. `ShapeRequest` decides how
 * finely to divide things. `Deform` is a separate step for the caller to run on the finished
 * surface, before it is placed.
 */
#include "bake/model/Shapes.h"

#include <cmath>

namespace gorath::bake {
namespace {

using Ring = Surface::Ring;

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// Sweeps a profile of radius and height about y: all the way round, or as a sheet over `arc`
/// degrees centred on the back.
Surface Revolve(const std::vector<vec3>& profile, int sides, float creaseDegrees, float arc = 0) {
    const bool isSheet = arc > 0;
    // A sheet gets its share of the sides: 20 sides over an arc of 90 degrees become 5.
    if (isSheet)
        sides = std::max(2, static_cast<int>(std::ceil(static_cast<float>(sides) * arc / 360)));

    std::vector<Ring> rings;
    for (std::size_t index = 0; index < profile.size(); ++index) {
        const vec3 point = profile[index];
        Ring& ring = rings.emplace_back();
        // A profile point on the axis makes a single point, a pole. A sheet needs one point more
        // than it has sides, because its ends do not meet.
        const int count = point.x < 1e-5f ? 1 : sides + isSheet;
        for (int side = 0; side < count; ++side) {
            // A closed shape has a face, not an edge, at its front.
            const float angle = isSheet ? pi + glm::radians(arc) * (Fraction(side, sides) - 0.5f)
                                        : pi * Fraction(2 * side + 1, sides);
            ring.points.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
        }
        // The first and last points have only one neighbour and so no turn to measure.
        if (index == 0 || index + 1 == profile.size()) continue;
        const float turn =
            glm::dot(Direction(point - profile[index - 1]), Direction(profile[index + 1] - point));
        // The dot product is the cosine of the turn, so a smaller value is a sharper corner. At 55
        // degrees, a square corner creases and a bevel of 45 does not. A limit of 180 asks for no
        // creases.
        ring.isCrease = turn < std::cos(glm::radians(creaseDegrees));
    }
    Surface surface = Surface::Loft(rings, isSheet);
    surface.MeasureAlongHeight();
    return surface;
}

/// Makes a shape of radius 1 boxier by `square`, then stretches it to `radii`.
Surface Stretched(Surface surface, vec3 radii, float square) {
    // The power runs from 2, which leaves the ball round, through 4.5 at one half to 10 at 1.
    const float power = 2 + 6 * square * square + 2 * square;
    for (Surface::Point& point : surface.points) {
        const vec3 powers = glm::pow(glm::abs(point.position), vec3(power));
        const float norm = std::pow(powers.x + powers.y + powers.z, 1 / power);
        // Divides by the length under that power. With `square` at 1, a point at 0.71, 0.71 on the
        // diagonal moves out to about 0.93, 0.93, while one on an axis stays. A point at the
        // centre has no direction and is left there.
        if (norm > 1e-4f) point.position *= radii * glm::length(point.position) / norm;
    }
    return surface;
}

std::vector<vec3> Arc(float fromDegrees, float toDegrees, int steps) {
    std::vector<vec3> arc;
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, Fraction(step, steps)));
        // The cosine of 90 degrees can round to just below zero, which would be a negative radius.
        arc.emplace_back(std::max(std::cos(angle), 0.0f), std::sin(angle), 0);
    }
    return arc;
}

Surface MakeBall(const ShapeRequest& request) {
    const vec3 radii = request.main.Vector();
    const int sides = request.Sides(std::max(radii.x, radii.z));
    const Value rows = request.entry["rows"];
    // Pole to pole is half a turn, so it gets about three fifths as many rows as there are sides:
    // 20 give 12.
    const int rowCount =
        rows.IsSet() ? rows.Count(2, 64) : std::max(3, (request.Sides(radii.y) * 3 + 2) / 5);
    return Stretched(Revolve(Arc(-90, 90, rowCount), sides, 180), radii,
                     request.entry["square"].Number(0));
}

Surface MakeDome(const ShapeRequest& request) {
    const vec3 radii = request.main.Vector();
    std::vector<vec3> profile = Arc(0, 90, std::max(2, (request.Sides(radii.y) + 1) / 3));
    // Starts at the centre of the base, which closes the dome from below. The turn from base to
    // wall is over 90 degrees and creases at a limit of 70, while the dome's own steps are at most
    // 45 and stay smooth.
    profile.insert(profile.begin(), vec3(0));
    return Stretched(Revolve(profile, request.Sides(std::max(radii.x, radii.z)), 70), radii,
                     request.entry["square"].Number(0));
}

/// A low dome that faces forward: an eye, a spot, a rivet.
Surface MakeSpot(const ShapeRequest& request) {
    vec3 radii = request.main.Vector();
    // Without a third number, the depth follows from the smaller radius: 0.35 of it.
    if (request.main.Items().size() < 3) radii.z = 0.35f * std::min(radii.x, radii.y);
    const int sides = request.Sides(2 * std::max(radii.x, radii.y));
    std::vector<vec3> profile = Arc(0, 90, std::max(1, (sides + 1) / 4));
    // Behind the rim the spot narrows to a point, one depth back.
    profile.insert(profile.begin(), vec3(0, -1, 0));
    Surface surface = Revolve(profile, sides, 85);
    for (Surface::Point& point : surface.points) {
        // Swaps y and z, so that the dome's top points forward. This is also a reflection, which
        // reverses the winding. `Sculptor::AddShape` calls `FaceOutward` on closed surfaces
        // afterwards.
        point.position = radii * vec3(point.position.x, point.position.z, point.position.y);
    }
    surface.MeasureAlongHeight();
    return surface;
}

/// A ball with planes knocked off it.
Surface MakeRock(const ShapeRequest& request) {
    constexpr int chips = 14;
    const vec3 radii = request.main.Vector();
    const int seed = static_cast<int>(request.entry["seed"].Number(0));
    const int sides = request.Sides(std::max(radii.x, radii.z));
    Surface surface = Revolve(Arc(-90, 90, std::max(4, sides * 2 / 3)), sides, 180);
    for (Surface::Point& point : surface.points) {
        for (int chip = 0; chip < chips; ++chip) {
            // The draws depend only on the seed and the chip, so all points meet the same planes
            // and a seed gives the same rock each time.
            const auto chance = [&](int draw) { return Hash({seed, chip, draw}); };
            const vec3 normal = Direction({chance(0), chance(1), chance(2)});
            const float excess = glm::dot(point.position, normal) - (0.76f + 0.1f * chance(3));
            // A point beyond the plane is moved straight back onto it: with the plane at 0.76, one
            // at 0.9 moves by 0.14. The planes suit a ball of radius 1, so the stretch to `radii`
            // has to wait until all are cut.
            point.position -= normal * std::max(excess, 0.0f);
        }
        point.position *= radii * 1.12f;
    }
    return surface;
}

Surface MakeLathe(const ShapeRequest& request) {
    std::vector<vec3> profile = request.main.Points(2);
    const bool isSmooth = request.entry["smooth"].Flag();
    if (isSmooth) profile = Spline(profile, request.Steps());
    const float arc = request.entry["arc"].Number(0);
    // A full turn of an open profile is closed with flat ends: 1, 0 and 1, 2 gain 0, 0 before and
    // 0, 2 after. Profiles that return to their start need none. This follows the smoothing, which
    // would otherwise round the ends.
    if (arc <= 0 && profile.front() != profile.back()) {
        if (profile.front().x > 0) profile.insert(profile.begin(), vec3(0, profile.front().y, 0));
        if (profile.back().x > 0) profile.emplace_back(0, profile.back().y, 0);
    }
    const float radius = std::ranges::max(profile, {}, [](vec3 point) { return point.x; }).x;
    return Revolve(profile, request.Sides(radius), isSmooth ? 75 : 55, arc);
}

/// An upright cylinder with bevelled rims.
Surface MakeDrum(const ShapeRequest& request) {
    const vec3 size = request.main.Vector();
    const float radius = size.x, top = size.y / 2;
    // Staying below the radius and half the height keeps the profile's points apart. A radius and
    // a height of 1 give a bevel of 0.15 by default and 0.495 at most.
    const float bevel = std::min(request.entry["round"].Number(0.3f * std::min(radius, top)),
                                 std::min(radius, top) * 0.99f);
    const int sides = request.Sides(radius);
    // With no bevel the rim points would coincide in pairs, so a plain profile is used.
    if (bevel <= 0)
        return Revolve({{0, -top, 0}, {radius, -top, 0}, {radius, top, 0}, {0, top, 0}}, sides, 55);
    return Revolve({{0, -top, 0},
                    {radius - bevel, -top, 0},
                    {radius, bevel - top, 0},
                    {radius, top - bevel, 0},
                    {radius - bevel, top, 0},
                    {0, top, 0}},
                   sides, 55);
}

Surface MakeRing(const ShapeRequest& request) {
    const vec3 size = request.main.Vector();
    // The section is round unless a third number gives its height.
    const vec2 section(size.y, size.z > 0 ? size.z : size.y);
    const int steps =
        std::max(4, static_cast<int>(14 * request.detail * std::sqrt(section.x * request.scale)));
    const int sides = request.Sides(size.x + size.y);
    std::vector<vec3> profile;
    for (int step = 0; step <= steps; ++step) {
        // The seam is on the inside, where it does not show.
        const float angle = pi + 2 * pi * Fraction(step, steps);
        profile.emplace_back(size.x + section.x * std::cos(angle), section.y * std::sin(angle), 0);
    }
    return Revolve(profile, sides, 180);
}

Surface MakeBox(const ShapeRequest& request) {
    const vec3 half = request.main.Vector() / 2.0f;
    const float least = std::min({half.x, half.y, half.z});
    // Rounding stays below half the thinnest side. The upper limit is kept from falling under the
    // lower one, as `std::clamp` requires, even for a box with no thickness.
    const float round = std::clamp(request.entry["round"].Number(0.4f * least), 1e-4f,
                                   std::max(0.99f * least, 1e-4f));
    const int steps =
        std::max(1, static_cast<int>(5.5f * request.detail * std::sqrt(round * request.scale)));
    // The corners of this inner box are the centres of the rounded corners. A box of 2, 2, 2 has
    // half sizes of 1, rounding of 0.4 and a core of 0.6.
    const vec3 core = half - round;

    std::vector<Ring> rings{{{vec3(0, -half.y, 0)}}};
    for (const float end : {-1.0f, 1.0f}) {
        for (const vec3 edge : Arc(end < 0 ? -90 : 0, end < 0 ? 0 : 90, steps)) {
            Ring& ring = rings.emplace_back();
            // Each ring goes round the four corners, a quarter turn at each, and the gaps between
            // corners become the flat sides. The order matches the angle: corner 0 lies at
            // positive x and z, and corner 1 at negative x.
            for (int corner = 0; corner < 4; ++corner) {
                const vec3 centre =
                    core * vec3(corner == 0 || corner == 3 ? 1 : -1, end, corner < 2 ? 1 : -1);
                for (int step = 0; step <= steps; ++step) {
                    const float angle = pi / 2 * Fraction(corner * steps + step, steps);
                    ring.points.push_back(centre + round * vec3(edge.x * std::cos(angle), edge.y,
                                                                edge.x * std::sin(angle)));
                }
            }
        }
    }
    rings.push_back({{vec3(0, half.y, 0)}});
    Surface surface = Surface::Loft(rings);
    surface.MeasureAlongHeight();
    return surface;
}

/// Cloth through rows of points.
Surface MakeSheet(const ShapeRequest& request) {
    const bool isSmooth = request.entry["smooth"].Flag();
    const auto refined = [&](const std::vector<vec3>& points) {
        // Two points make a straight line, which gains nothing from more steps.
        return Spline(points, isSmooth && points.size() > 2 ? request.Steps() : 1);
    };
    std::vector<std::vector<vec3>> rows;
    for (const Value& row : request.main.Items()) {
        rows.push_back(refined(row.Points(2)));
        if (rows.back().size() != rows.front().size())
            row.Fail("every row needs as many points as the first");
    }
    if (rows.size() < 2) request.main.Fail("expected at least two rows");

    std::vector<Ring> rings;
    for (std::size_t column = 0; column < rows.front().size(); ++column) {
        std::vector<vec3> thread;
        for (const std::vector<vec3>& row : rows) thread.push_back(row[column]);
        // The rows are refined first and then each column across them, so the cloth is smooth both
        // ways. All columns have as many points as there are rows, so the resize below keeps what
        // is already in the rings.
        thread = refined(thread);
        rings.resize(thread.size());
        for (int row = 0; row < std::ssize(thread); ++row) {
            rings[row].points.push_back(thread[row]);
            rings[row].along = Fraction(row, static_cast<int>(thread.size()) - 1);
        }
    }
    return Surface::Loft(rings, true);
}

// The second text lists the keys a kind takes besides the common ones. `Sculptor` rejects keys
// that are not listed, so a new option must be added here as well as read in its maker.
constexpr ShapeKind kinds[] = {
    {"ball", "square rows", MakeBall},
    {"dome", "square", MakeDome},
    {"spot", "", MakeSpot},
    {"rock", "", MakeRock},
    {"box", "round", MakeBox},
    {"drum", "round", MakeDrum},
    {"ring", "", MakeRing},
    {"lathe", "smooth arc", MakeLathe},
    {"tube", "radius flatten blunt", MakeTube},
    {"slab", "depth round smooth symmetric puff", MakeSlab},
    {"sheet", "smooth", MakeSheet},
};

/// Rolls the axis `from` round a cylinder, so that its ends move toward `toward`.
vec3 Rolled(vec3 point, int from, int toward, float radius) {
    // Lengths in the plane where `toward` is zero are kept. With a radius of 2, a point at pi
    // along `from` turns by 90 degrees and ends at 2, 2. A negative radius rolls the ends the
    // other way.
    const float angle = point[from] / radius, distance = radius - point[toward];
    point[from] = distance * std::sin(angle);
    point[toward] = radius - distance * std::cos(angle);
    return point;
}

}  // namespace

int ShapeRequest::Sides(float radius) const {
    if (entry["sides"].IsSet()) return entry["sides"].Count(3, 128);
    // Four times the radius gives twice the sides: at detail 1 and scale 1, a radius of 0.25 gets
    // 10 and a radius of 1 gets 20. Sides that are written out ignore detail and scale.
    return std::clamp(
        static_cast<int>(std::round(20 * detail * std::sqrt(std::abs(radius) * scale))), 4, 64);
}

int ShapeRequest::Steps() const {
    if (entry["steps"].IsSet()) return entry["steps"].Count(1, 32);
    return std::max(1, static_cast<int>(std::round(2 * detail)));
}

const ShapeKind* FindShapeKind(std::string_view name) {
    const auto* found = std::ranges::find(kinds, name, &ShapeKind::name);
    return found == std::end(kinds) ? nullptr : found;
}

// Applies taper, roughness, curve and bend in that order, each to the result of the one before.
// All are measured against the box as it was at the start.
void Deform(Surface& surface, const Value& entry) {
    const Bounds box = surface.bounds();
    // Keeps a flat surface from dividing by zero below.
    const vec3 size = glm::max(box.size(), 1e-6f);
    const float taper = entry["taper"].Number(1), rough = entry["rough"].Number(0);
    const float curve = glm::radians(entry["curve"].Number(0)),
                bend = glm::radians(entry["bend"].Number(0));
    const vec3 noiseOffset = vec3(7.3f, 3.1f, 5.7f) * (1 + entry["seed"].Number(0));
    // The longest side spans four units of noise, so bumps keep their proportion to the shape.
    const float noiseScale = 4 / std::max({size.x, size.y, size.z});

    for (Surface::Point& point : surface.points) {
        vec3& at = point.position;
        // The width goes from 1 at the bottom to `taper` at the top: a taper of 0.5 leaves 0.75
        // halfway.
        const float width = glm::mix(1.0f, taper, (at.y - box.min.y) / size.y);
        at *= vec3(width, 1, width);
        if (rough != 0) {
            const vec3 sample = at * noiseScale + noiseOffset;
            at += Direction(at - box.centre()) * rough *
                  (Noise(sample) + 0.5f * Noise(sample * 2.3f));
        }
        // The radius makes the full width span the angle `curve`. Its sign sends the sides
        // backward for a positive curve, while a positive bend brings top and bottom forward. Zero
        // is skipped, as it has no finite radius.
        if (curve != 0) at = Rolled(at, 0, 2, -size.x / curve);
        if (bend != 0) at = Rolled(at, 1, 2, size.y / bend);
    }
}

}  // namespace gorath::bake
