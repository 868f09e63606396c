#pragma once

#include <string>
#include <vector>

#include "bake/model/Mesh.h"
#include "bake/sprites/Atlas.h"

namespace gorath::bake {

class Model;

/// The sprites that a model's `portraits` ask for, each named `folder`/its key. `mesh` is the
/// model as the game has it.
std::vector<SpriteSource> DrawPortraits(const Model& model, const Triangles& mesh,
                                        const std::string& folder);

}  // namespace gorath::bake
