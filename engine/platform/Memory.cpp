#include "engine/platform/Memory.h"

#include <malloc.h>

namespace engine {

void returnLargeBlocksWhenFreed() {
#ifdef M_MMAP_THRESHOLD
    // A fixed threshold also stops the allocator from raising it after the first large block is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace engine
