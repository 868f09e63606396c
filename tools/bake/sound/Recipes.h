#pragma once

#include <string>
#include <vector>

namespace gorath::bake {

class Job;
class Node;

/// Synthesises every recipe of a bank under audio/sounds/ into a folder of the bank's name.
void BakeSoundBank(Job& job);

/// Synthesises one piece under audio/music/ into a stereo loop.
void BakeMusic(Job& job);

/// The clips that a recipe baked under `path` makes: one, or one for each of its variants.
std::vector<std::string> ClipsOfRecipe(const std::string& path, const Node& recipe);

}  // namespace gorath::bake
