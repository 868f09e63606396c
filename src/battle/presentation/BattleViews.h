#pragma once

namespace gorath {

/// Hands the simulation the looks of the battle: the units' views and overlays, the scenery, the
/// camera, the heroes and the villages' health display. Called where the battle is assembled.
void UseBattleViews();

}  // namespace gorath
