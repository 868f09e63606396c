#pragma once

namespace gorath {

/// Starts the match that `DevStartUpData` describes.
void StartInstantMatch();

}  // namespace gorath
