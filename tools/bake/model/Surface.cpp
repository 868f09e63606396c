/*
 * Joins rings of points into triangles, and measures and orients the result. `Loft` gives its
 * faces a patch number, and `Normals` later smooths over faces that share both a point and a
 * patch. Which way a face looks depends only on the order of its corners, so a flip has to come
 * before the normals are taken.
 */
#include "bake/model/Surface.h"

#include <cmath>
#include <map>

namespace gorath::bake {
namespace {

/// Points outward, and is twice the face's area long.
vec3 AreaVector(const Surface& surface, const Surface::Face& face) {
    const auto [a, b, c] = face.corners;
    const vec3 origin = surface.points[a].position;
    return glm::cross(surface.points[b].position - origin, surface.points[c].position - origin);
}

float CornerAngle(const Surface& surface, const Surface::Face& face, int corner) {
    const auto position = [&](int offset) {
        return surface.points[face.corners[(corner + offset) % 3]].position;
    };
    const float cosine =
        glm::dot(Direction(position(1) - position(0)), Direction(position(2) - position(0)));
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return std::acos(std::clamp(cosine, -1.0f, 1.0f));
}

}  // namespace

Surface Surface::Loft(const std::vector<Ring>& rings, bool isSheet) {
    Surface surface{.isSheet = isSheet};
    std::vector<int> starts;
    for (const Ring& ring : rings) {
        starts.push_back(static_cast<int>(surface.points.size()));
        for (const vec3 point : ring.points) surface.points.push_back({point, ring.along});
    }

    const auto sizeOf = [&](int ring) { return static_cast<int>(rings[ring].points.size()); };
    // Wrapping the column closes the loop, and on a ring of one point every column lands on that
    // point. A sheet has one column less, so it never wraps.
    const auto index = [&](int ring, int column) { return starts[ring] + column % sizeOf(ring); };
    int patch = 0;
    for (int row = 0; row + 1 < std::ssize(rings); ++row) {
        // Faces from a crease ring onward get a new patch, so the rows on either side of it share
        // no normals.
        patch += rings[row].isCrease;
        const int columns = std::max(sizeOf(row), sizeOf(row + 1)) - isSheet;
        for (int column = 0; column < columns; ++column) {
            const int a = index(row, column), b = index(row, column + 1);
            const int c = index(row + 1, column + 1), d = index(row + 1, column);
            // Where a ring is a single point, half of each quad collapses and is skipped: 8 points
            // to 1 give 8 triangles, while 8 to 8 give 16.
            if (a != b) surface.faces.push_back({{a, b, c}, row, column, patch});
            if (c != d) surface.faces.push_back({{a, c, d}, row, column, patch});
        }
    }
    return surface;
}

Bounds Surface::bounds() const {
    Bounds bounds;
    for (const Point& point : points) bounds.Add(point.position);
    return bounds;
}

void Surface::MeasureAlongHeight() {
    // Heights from -1 to 3 put a point at 0 on 0.25. The floor on the size leaves a level surface
    // at 0 instead of dividing by zero.
    const Bounds box = bounds();
    for (Point& point : points)
        point.along = (point.position.y - box.min.y) / std::max(box.size().y, 1e-6f);
}

void Surface::Flip() {
    for (Face& face : faces) std::swap(face.corners[1], face.corners[2]);
}

void Surface::FaceOutward() {
    const vec3 centre = bounds().centre();
    float volume = 0;
    for (const Face& face : faces) {
        // Each term is six times the signed volume between the face and the centre, so a closed
        // surface that is inside out sums to less than zero.
        volume += glm::dot(points[face.corners[0]].position - centre, AreaVector(*this, face));
    }
    if (volume < 0) Flip();
}

std::vector<std::array<vec3, 3>> Surface::Normals(bool isFaceted) const {
    // Weighting by area keeps broad faces flat and rounds only the bevels between them.
    std::map<std::pair<int, int>, vec3> sums;
    for (const Face& face : faces) {
        for (int corner = 0; corner < 3; ++corner) {
            vec3& sum = sums.try_emplace({face.corners[corner], face.patch}, 0.0f).first->second;
            // The angle evens out how a flat part is cut: a corner of a square gets 90 degrees
            // from one triangle or 45 from each of two.
            sum += AreaVector(*this, face) * face.pull * CornerAngle(*this, face, corner);
        }
    }
    std::vector<std::array<vec3, 3>> normals;
    for (const Face& face : faces) {
        const vec3 own = Direction(AreaVector(*this, face));
        std::array<vec3, 3>& three = normals.emplace_back();
        for (int corner = 0; corner < 3; ++corner) {
            three[corner] =
                isFaceted ? own : Direction(sums.at({face.corners[corner], face.patch}), own);
        }
    }
    return normals;
}

}  // namespace gorath::bake
