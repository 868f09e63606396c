/*
 * Turns a picture and a rectangle into textured triangles, appended to the caller's vertex list.
 * The work is done in fractions of a rectangle, from 0 at the bottom left to 1 at the top right:
 * one fraction picks both a position in the area and the matching point of the uv rectangle, so
 * the two are cut alike. AddImage chooses the layout by the type of the shape. Pies add their own
 * triangles, and the other layouts end in AddQuad.
 */
#include "engine/ui/Quads.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Sprite.h"

namespace gorath {
namespace {

Vector2 PointIn(Rect rect, Vector2 fraction) {
    return rect.min() + Vector2::Scale(rect.size(), fraction);
}

Rect PartOf(Rect rect, Rect fractions) {
    return Rect::MinMax(PointIn(rect, fractions.min()), PointIn(rect, fractions.max()));
}

BatchVertex VertexAt(Vector2 fraction, Rect area, Rect uv, Color color) {
    const Vector2 position = PointIn(area, fraction);
    BatchVertex vertex;
    vertex.position = {position.x, position.y, 0};
    vertex.uv = PointIn(uv, fraction);
    vertex.color = color;
    return vertex;
}

// The smaller ratio sets the scale: a picture of 100 by 50 in an area of 200 by 200 grows by
// min(2, 4) = 2 and lies centred as 200 by 100.
Rect LargestUndistorted(Rect area, Vector2 size) {
    const Vector2 half = size * std::min(area.width / size.x, area.height / size.y) / 2;
    return Rect::MinMax(area.center() - half, area.center() + half);
}

/// The four cuts across one axis, as fractions. Borders that do not fit shrink together.
std::array<float, 4> Cuts(float length, float before, float after) {
    // With a length of 100 and borders of 80 and 120 the whole is 200, so the cuts are 0, 0.4, 0.4
    // and 1 and the middle vanishes. The tiny floor prevents a division by zero when all three are
    // 0.
    const float whole = std::max({length, before + after, 1e-6f});
    return {0, before / whole, 1 - after / whole, 1};
}

void AddSliced(VertexList& vertices, Rect area, const Picture& picture, Color color) {
    const auto [left, bottom, right, top] = picture.border;
    const auto x = Cuts(area.width, left, right);
    const auto y = Cuts(area.height, bottom, top);
    // The same borders measured against the picture's own size. A border of 10 cuts at 0.1 in an
    // area 100 wide but at 0.25 in a picture 40 wide, so only the middle stretches.
    const auto u = Cuts(picture.size.x, left, right);
    const auto v = Cuts(picture.size.y, bottom, top);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect cell = Rect::MinMax({x[column], y[row]}, {x[column + 1], y[row + 1]});
            // Missing borders leave empty rows and columns. Without any border only the middle
            // cell remains, which is the plain quad.
            if (cell.width <= 0 || cell.height <= 0) continue;
            const Rect source = Rect::MinMax({u[column], v[row]}, {u[column + 1], v[row + 1]});
            AddQuad(vertices, PartOf(area, cell), PartOf(picture.uv, source), color, color);
        }
    }
}

/// Where a hand that has made `turns` clockwise from the top leaves the unit square.
Vector2 RimPoint(float turns) {
    const Vector2 hand{std::sin(turns * 2 * Math::Pi), std::cos(turns * 2 * Math::Pi)};
    // Dividing by the larger component stretches the hand to the edge: at 0.125 turns both are
    // about 0.707, which gives the corner (1, 1).
    return Vector2{0.5f, 0.5f} + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

void AddPie(VertexList& vertices, Rect area, Rect uv, float amount, float sense, Color color) {
    // One triangle for each side of the square that the hand sweeps.
    constexpr std::array corners{0.125f, 0.375f, 0.625f, 0.875f, 1.0f};
    float from = 0;
    for (const float corner : corners) {
        // An amount of 0.5 gives three triangles, ending at 0.125, 0.375 and 0.5. A single
        // triangle across a corner would cut that corner off.
        if (from >= amount) break;
        const float to = std::min(corner, amount);
        for (const Vector2 point : {{0.5f, 0.5f}, RimPoint(from * sense), RimPoint(to * sense)}) {
            vertices.push_back(VertexAt(point, area, uv, color));
        }
        from = to;
    }
}

void AddFilled(VertexList& vertices, Rect area, Rect uv, ImageShape shape, Color color) {
    const float amount = Math::Clamp01(shape.fillAmount);
    if (amount == 0) return;
    // The same part is taken from the area and from the uv, so the image is uncovered rather than
    // squeezed.
    const auto addPart = [&](Rect part) {
        AddQuad(vertices, PartOf(area, part), PartOf(uv, part), color, color);
    };
    switch (shape.fillDirection) {
        case FillDirection::Right: return addPart({0, 0, amount, 1});
        case FillDirection::Left: return addPart({1 - amount, 0, amount, 1});
        case FillDirection::Up: return addPart({0, 0, 1, amount});
        case FillDirection::Down: return addPart({0, 1 - amount, 1, amount});
        case FillDirection::Clockwise: return AddPie(vertices, area, uv, amount, 1, color);
        case FillDirection::CounterClockwise: return AddPie(vertices, area, uv, amount, -1, color);
    }
}

}  // namespace

Picture Picture::Of(const Sprite* sprite) {
    return sprite ? Picture{sprite->uv(), sprite->size(), sprite->border()} : Picture{};
}

void AddQuad(VertexList& vertices, Rect area, Rect uv, Color bottom, Color top) {
    constexpr Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const Vector2 corner : corners) {
        vertices.push_back(VertexAt(corner, area, uv, corner.y == 0 ? bottom : top));
    }
}

void AddImage(VertexList& vertices, Rect area, const Picture& picture, ImageShape shape,
              Color color) {
    // The layouts below can therefore count on positive sides.
    if (area.width <= 0 || area.height <= 0) return;
    switch (shape.type) {
        case ImageType::Plain: return AddQuad(vertices, area, picture.uv, color, color);
        case ImageType::Fitted:
            return AddQuad(vertices, LargestUndistorted(area, picture.size), picture.uv, color,
                           color);
        case ImageType::Sliced: return AddSliced(vertices, area, picture, color);
        case ImageType::Filled: return AddFilled(vertices, area, picture.uv, shape, color);
    }
}

}  // namespace gorath
