#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/sprites/Picture.h"

namespace gorath::bake {

/// A sheet for judging models straight from their sources: of each, four views and its portraits,
/// or with `showsClips` a strip of frames for each clip. Prints each model's triangle count.
Picture PreviewModels(const std::filesystem::path& sourceDir,
                      const std::vector<std::string>& models, bool showsClips);

}  // namespace gorath::bake
