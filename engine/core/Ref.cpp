#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<const RefCounted>> pool;

}  // namespace

void RefCounted::release() const {
    if (--references_ == 0) delete this;
}

void addToReleasePool(const RefCounted* object) {
    pool.emplace_back(object);
}

void drainReleasePool() {
    // A destructor may add to the pool.
    while (!pool.empty()) std::exchange(pool, {});
}

}  // namespace engine
