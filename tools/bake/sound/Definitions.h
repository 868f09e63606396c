#pragma once

namespace gorath::bake {

class Job;

/// Turns the table of which sound plays when into the two resources that the game loads: the
/// definitions, which name clips by number, and the library that those numbers index.
void BakeSoundDefinitions(Job& job);

}  // namespace gorath::bake
