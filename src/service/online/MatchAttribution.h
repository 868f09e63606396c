#pragma once

namespace gorath {

class GameData;
namespace dto::CoreGame {
enum class GameStateType;
}  // namespace dto::CoreGame
namespace dto::Common {
struct PlayerResponse;
}  // namespace dto::Common

/// Tells the attribution SDK of the tutorial steps and the levels that a match has brought.
void AttributeMatchProgress(const dto::Common::PlayerResponse& before,
                            const dto::Common::PlayerResponse& after,
                            dto::CoreGame::GameStateType outcome, const GameData& gameData);

}  // namespace gorath
