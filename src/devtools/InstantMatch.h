#pragma once

namespace gorath {

/// Starts the match that `DevStartUpData` describes.
void StartInstantMatch();

/// Lets the computer play for the local player, who must have joined the match.
void EngageAutopilot();

}  // namespace gorath
