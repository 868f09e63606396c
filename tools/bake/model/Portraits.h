#pragma once

#include <string>
#include <vector>

#include "bake/sprites/Atlas.h"

namespace gorath::bake {

class Model;

/// The sprites that a model's `portraits` ask for, each named `folder`/its key.
std::vector<SpriteSource> DrawPortraits(const Model& model, const std::string& folder);

}  // namespace gorath::bake
