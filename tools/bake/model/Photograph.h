#pragma once

#include "bake/model/Mesh.h"
#include "bake/sprites/Picture.h"

namespace gorath::bake {

/// A square view of a model. At yaw 0 it faces the camera; more turns it to the viewer's right.
struct Shot {
    float yaw = 25;
    float pitch = 10;
    vec3 centre{};
    float span = 2;  ///< How much of the model's space fits across the picture.
    int size = 256;
    float outline = 0.012f;   ///< The ink line's width, as a share of the picture's.
    bool isRound = false;     ///< Cut to the circle that fits the picture.
    bool isMirrored = false;  ///< Left and right change places; the light stays where it is.
    vec3 side{0.42f, 0.85f, 0.22f};

    /// Centres the triangles and makes them fill the picture.
    void Fit(const Triangles& triangles);
};

/// Draws the triangles in toy lighting, outlined in ink, on a clear background.
Picture Photograph(const Triangles& triangles, const Shot& shot);

}  // namespace gorath::bake
