/*
 * Walks the written entries depth first and turns each shape it meets into a `Solid` in model
 * space. `AddAll` passes each entry to `AddCopies`, which works out repeats and mirrors, and
 * `AddOne` then places a copy, makes its shape or opens its piece, and goes on to what is `with`
 * it. What entries inherit travels down in a `Frame` that is copied at each level, so siblings do
 * not affect each other. Scopes and hosts live on the call stack and are only pointed to, so they
 * must outlive the calls below them.
 */
#include "bake/model/Sculptor.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "bake/model/RayCaster.h"

namespace gorath::bake {
namespace {

// Each level of `with` or piece adds one to the depth, so this also limits honest nesting.
constexpr int maxDepth = 40;
constexpr int maxCopies = 1000;

/// These are also names, which is how everything inside an entry inherits them.
constexpr const char* styleKeys[] = {"color",  "top",  "glow",   "gloss",  "sway",
                                     "mottle", "flat", "detail", "occlude"};
constexpr std::string_view commonKeys =
    "on bone aim at turn scale mirror repeat around each if let wrap with "
    "color top glow gloss sway mottle flat detail occlude";
constexpr std::string_view shapeKeys =
    "sides steps taper rough seed curve bend stripes gores lining";

// Its determinant is negative, which is how `AddShape` later notices that faces have turned inside
// out.
const mat4 mirrorX = glm::scale(mat4(1), {-1, 1, 1});

/// Where the host's surface is met by a ray that comes from outside toward `point`, against `way`.
std::optional<RayCaster::Hit> Land(const RayCaster& host, vec3 point, vec3 way) {
    // Far enough that the ray starts outside the host's box, wherever `point` lies.
    const float far =
        glm::length(host.bounds().size()) + glm::distance(point, host.bounds().centre());
    std::optional<RayCaster::Hit> hit = host.Cast(point + way * far, -way, 2 * far, true);
    // Becomes the signed way from `point` to the surface, positive outward. With `far` at 5, a hit
    // after 3 lies 2 out from the point.
    if (hit) hit->distance = far - hit->distance;
    return hit;
}

/// The frame that stands on the host in the direction `aim`, with z pointing out and y upward.
mat4 Aimed(const mat4& toModel, const RayCaster* host, const Value& aim) {
    if (!host) aim.Fail("only what is `with` a shape can aim");
    const vec3 angles = aim.Vector();
    // The first two numbers of `aim` turn the ray sideways and upward, and the third raises its
    // origin along y.
    const vec3 origin(0, angles.z, 0);
    const vec3 way = Euler({-angles.y, angles.x, 0}) * vec3(0, 0, 1);
    const vec3 from = Apply(toModel, origin), modelWay = Direction(mat3(toModel) * way);
    const std::optional<RayCaster::Hit> hit = Land(*host, from, modelWay);
    if (!hit) aim.Fail("misses the shape");

    const vec3 point = Apply(glm::inverse(toModel), from + modelWay * hit->distance);
    // Normals go from model to local space by the transpose, not the inverse, so that they stay
    // square to the surface under uneven scale.
    const vec3 normal = Direction(glm::transpose(mat3(toModel)) * hit->normal);
    const vec3 across = Euler({0, angles.x, 0}) * vec3(1, 0, 0);
    // `across` follows only the sideways angle, which keeps the frame from rolling. Aimed straight
    // ahead at a surface that faces z, x and y keep their directions.
    const vec3 up = Direction(glm::cross(normal, across));
    return toModel *
           mat4(vec4(glm::cross(up, normal), 0), vec4(up, 0), vec4(normal, 0), vec4(point, 1));
}

/// Lays a point on the host along `ground`'s z, keeping its height above that frame's plane.
vec3 Wrapped(vec3 point, const mat4& ground, const RayCaster& host) {
    // The lift is taken off before the cast and kept in the result. A point 0.1 above the plane,
    // over a surface 0.3 below it, ends at -0.2. Where the host is missed, the point stays put.
    const vec3 lift = vec3(ground[2]) * Apply(glm::inverse(ground), point).z;
    const vec3 way = Direction(ground[2]);
    const std::optional<RayCaster::Hit> hit = Land(host, point - lift, way);
    return hit ? point + way * hit->distance : point;
}

}  // namespace

Sculptor::Sculptor(const Skeleton& skeleton, const Node& pieces, float detail)
    : skeleton(skeleton), pieces(pieces), detail(detail) {}

std::vector<Solid> Sculptor::Sculpt(const Node& shapes, const Scope& scope) {
    Frame frame{.scope = &scope};
    if (!skeleton.bones.empty()) frame.bones = {0};
    AddAll(shapes, frame);
    // Hands over the solids and leaves the list empty for the next call.
    return std::exchange(solids, {});
}

void Sculptor::AddAll(const Node& entries, const Frame& frame) {
    for (const Node& entry : entries.AsList()) AddCopies(entry, frame);
}

void Sculptor::AddCopies(const Node& entry, const Frame& frame) {
    if (entry.AsMap().empty()) entry.Fail("expected a shape, a piece or a group");
    if (frame.depth > maxDepth) entry.Fail("a piece contains itself");
    const Value written(entry, *frame.scope);
    const std::vector<Value> items = written["each"].Items();
    const bool goesAround = written["around"].IsSet();
    const Value times = written[goesAround ? "around" : "repeat"];
    // An `each` that is present but empty still counts as a repeat, and so makes no copies.
    const bool isRepeated = times.IsSet() || entry.Find("each");
    const int count = times.IsSet() ? times.Count(0, maxCopies)
                      : isRepeated  ? static_cast<int>(items.size())
                                    : 1;

    for (int index = 0; index < count; ++index) {
        const auto number = static_cast<float>(index), total = static_cast<float>(count);
        Scope scope(frame.scope);
        if (isRepeated) {
            scope.Bind("i", number);
            // Five copies get 0, 0.25, 0.5, 0.75 and 1, and a single one gets the middle.
            scope.Bind("u", count > 1 ? number / (total - 1) : 0.5f);
        }
        if (index < std::ssize(items)) scope.Bind("it", items[index]);
        // Bound after `i`, `u` and `it`, so that `let` can use them, and before `if`, so that the
        // condition can use all of these.
        scope.BindAll(entry["let"]);
        const Value copy(entry, scope);
        if (entry.Find("if") && !copy["if"].Flag()) continue;

        Frame inner = frame;
        inner.scope = &scope;
        ++inner.depth;
        // Four copies stand at 0, 90, 180 and 270 degrees. Dividing by `total` rather than one
        // less keeps the last off the first.
        const float spin = goesAround ? 360 * number / total : 0;
        AddOne(entry, inner, false, spin);
        if (copy["mirror"].Flag()) AddOne(entry, inner, true, spin);
    }
}

// Takes the frame by value, so that placing one copy leaves its mirror image and its siblings
// alone. The node has at least one member, which `AddCopies` has checked.
void Sculptor::AddOne(const Node& node, Frame frame, bool mirrors, float spin) {
    const Value entry(node, *frame.scope);
    Place(entry, frame, mirrors, spin);
    Scope styled(frame.scope);
    for (const char* key : styleKeys) {
        if (node.Find(key)) styled.Bind(key, entry[key]);
    }
    frame.scope = &styled;

    const std::string& name = node.members.front().first;
    // Declared out here because the entries under `with` keep a pointer to it. It casts against
    // its own copy of the triangles, since `solids` grows meanwhile.
    std::optional<RayCaster> host;
    if (const ShapeKind* kind = FindShapeKind(name)) {
        node.AllowOnly(fmt::format("{} {} {} {}", name, kind->options, shapeKeys, commonKeys));
        AddShape(*kind, entry, frame);
        if (node.Find("with")) frame.host = &host.emplace(solids.back().triangles);
        // What is `with` a wrapped shape does not wrap in turn unless it says so.
        frame.wraps = false;
    } else if (const Node* piece = pieces.Find(name)) {
        AddPiece(*piece, entry, frame);
    } else if (node.Find("with")) {
        node.AllowOnly(commonKeys);
    } else {
        node.Fail("no shape or piece \"" + name + "\"; its name must come first");
    }
    AddAll(node["with"], frame);
}

void Sculptor::AddPiece(const Node& piece, const Value& entry, Frame frame) {
    piece.AllowOnly("params shapes");
    const std::string& name = entry.node().members.front().first;
    std::string keys = fmt::format("{} {}", name, commonKeys);
    Scope scope(frame.scope);
    // The value beside the piece's name is its first parameter.
    bool isFirst = true;
    for (const auto& [parameter, fallback] : piece["params"].AsMap()) {
        // For a piece `horn` with parameters `length` and `width`, the value beside `horn` becomes
        // `length`, and `width` is read by its own name. Defaults are worked out in the outer
        // scope, so they do not see the other parameters.
        const Value given = entry[std::exchange(isFirst, false) ? name : parameter];
        scope.Bind(parameter, given.IsSet() ? given : Value(fallback, *frame.scope));
        keys += ' ' + parameter;
    }
    entry.node().AllowOnly(keys);
    frame.scope = &scope;
    AddAll(piece.At("shapes"), frame);
}

void Sculptor::AddShape(const ShapeKind& kind, const Value& entry, const Frame& frame) {
    const Value* ownDetail = frame.scope->Find("detail");
    const float volume = glm::determinant(mat3(frame.toModel));
    if (volume == 0) entry.Fail("is scaled to nothing");
    // The cube root of the volume is the mean scale, so the number of sides suits the finished
    // size: a scale of 1, 1, 8 counts as 2.
    Surface surface = kind.make({entry.At(kind.name), entry, std::cbrt(std::abs(volume)),
                                 detail * (ownDetail ? ownDetail->Number() : 1)});
    if (!surface.isSheet) surface.FaceOutward();
    // Deforms in the shape's own space, before placement and wrapping.
    Deform(surface, entry);

    // `at` lifts a wrapped shape off its host, so the ground is the frame without that lift.
    const mat4 ground = glm::translate(frame.toModel, {0, 0, -entry["at"].Vector(vec3(0)).z});
    for (Surface::Point& point : surface.points) {
        point.position = Apply(frame.toModel, point.position);
        if (frame.wraps) point.position = Wrapped(point.position, ground, *frame.host);
    }
    // An odd number of reflections reverses the winding, so the faces are turned back.
    if (volume < 0) surface.Flip();
    solids.push_back(Solid::Painted(surface, entry, *frame.scope, frame.bones));
}

void Sculptor::Place(const Value& entry, Frame& frame, bool mirrors, float spin) const {
    // A mirror within a mirror cancels out. This must come first, since `BoneOf` reads it.
    frame.isMirrored ^= mirrors;
    if (entry["on"].IsSet()) {
        frame.bones = {BoneOf(entry["on"], frame)};
        // `on` starts afresh at the bone and drops the transform of the entries around it, so an
        // inherited mirror has to be applied again.
        frame.toModel = glm::translate(mat4(1), skeleton.bones[frame.bones[0]].position);
        if (frame.isMirrored) frame.toModel *= mirrorX;
    } else if (mirrors) {
        frame.toModel *= mirrorX;
    }
    if (entry["bone"].IsSet()) {
        // `bone` changes only what the shape is bound to, not where it stands.
        frame.bones.clear();
        for (const Value& name : entry["bone"].Items()) frame.bones.push_back(BoneOf(name, frame));
    }
    frame.toModel *= glm::mat4_cast(Euler({0, spin, 0}));
    if (entry["aim"].IsSet()) frame.toModel = Aimed(frame.toModel, frame.host, entry["aim"]);
    // Comes after the spin and the aim, so `at` is measured in the turned frame: its x becomes the
    // radius of a circle of copies, and its z the height above an aimed surface.
    frame.toModel *= Placement(entry["at"].Vector(vec3(0)), entry["turn"].Vector(vec3(0)),
                               entry["scale"].Vector(vec3(1)));

    if (entry["wrap"].IsSet()) frame.wraps = entry["wrap"].Flag();
    if (frame.wraps && !frame.host) entry["wrap"].Fail("only what is `with` a shape can wrap");
}

int Sculptor::BoneOf(const Value& name, const Frame& frame) const {
    const int bone = skeleton.IndexOf(name.Text(), name);
    // Within a mirror, a bone's name stands for its twin, so one entry serves both sides.
    return frame.isMirrored ? skeleton.bones[bone].twin : bone;
}

}  // namespace gorath::bake
