#pragma once

namespace gorath::bake {

class Job;

/// Bakes one document from the files that the source lists under `parts`, which lie in the folder
/// "parts" beside it. Lists are appended and maps merged; a value given twice is an error.
/// Top-level keys that start with an underscore are dropped.
void JoinParts(Job& job);

}  // namespace gorath::bake
