#pragma once

namespace gorath::bake {

class Job;

/// Bakes the job's source in the way that its path calls for.
///
/// To add a kind of source, write a `void BakeThing(Job&)` and give it a row in SourceKinds.cpp.
/// Jobs run in parallel, so it must keep no state between calls.
void BakeSource(Job& job);

}  // namespace gorath::bake
