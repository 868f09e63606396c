#pragma once

namespace gorath {

/// Hands the match the HUD and the scenery that it sets off: the hand, the charges, emotes, the
/// spells' visuals and the end of the battle. Called where the battle is assembled.
void UseMatchViews();

}  // namespace gorath
