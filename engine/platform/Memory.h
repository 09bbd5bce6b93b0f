// How the process keeps the memory that it frees.
#pragma once

namespace engine {

// Hands blocks of a quarter megabyte and more back to the system as soon as they are freed. Each scene
// decodes and uploads its pictures through buffers of many megabytes; kept for reuse, as the allocator
// otherwise keeps them, the holes that they leave make a long session's memory grow scene after scene. Call
// it first thing, before anything large is allocated.
void returnLargeBlocksWhenFreed();

}  // namespace engine
