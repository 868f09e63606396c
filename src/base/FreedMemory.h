#pragma once

namespace gorath {

/// Hands the memory that the allocator keeps after frees back to the system, where it can. The
/// host asks the allocator to keep what it frees, since a software renderer frees and takes again
/// megabytes in every frame; after a scene has gone, much of that is not taken again.
void ReturnFreedMemory();

}  // namespace gorath
