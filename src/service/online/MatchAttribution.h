#pragma once

namespace gorath {

class GameData;
namespace dto {
enum class GameStateType;
struct PlayerResponse;
}  // namespace dto

/// Tells the attribution SDK of the tutorial steps and the levels that a match has brought.
void AttributeMatchProgress(const dto::PlayerResponse& before, const dto::PlayerResponse& after,
                            dto::GameStateType outcome, const GameData& gameData);

}  // namespace gorath
