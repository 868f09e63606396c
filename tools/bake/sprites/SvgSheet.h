#pragma once

#include <string>
#include <vector>

#include "bake/sprites/Atlas.h"

namespace gorath::bake {

/// Draws each `<symbol>` of an SVG file as a sprite named `name`/id, or, when it has none, the
/// whole file as one named `name`. Symbols whose id starts with an underscore are only for reuse.
/// Throws when two elements, of whatever kind, have the same id.
std::vector<SpriteSource> DrawSvgSheet(const std::string& svg, const std::string& name,
                                       float defaultDensity);

}  // namespace gorath::bake
