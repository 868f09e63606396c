#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bake/sprites/Picture.h"

namespace gorath::bake {

class Job;

struct SpriteSource {
    std::string name;  ///< As content refers to it: "hud/frame".
    Picture picture;
    std::array<float, 4> border{};  ///< Left, bottom, right and top, in interface units.
    std::array<float, 2> pivot{0.5f, 0.5f};
    float density = 1;
    /// How many halved copies the game makes of the page; unset leaves it to the game.
    std::optional<int> mipLevels;
};

/// Packs the sprites of one source onto pages, and lists them for `WriteSpriteIndex`.
void WriteAtlas(Job& job, std::vector<SpriteSource> sprites);

/// Joins the lists found among `outputs` into the one index that the game reads. Returns a
/// complaint for each name that two sources give to a sprite.
std::vector<std::string> WriteSpriteIndex(const std::filesystem::path& outputDir,
                                          const std::set<std::string>& outputs);

}  // namespace gorath::bake
