// Reference counting. A new object belongs to the release pool until the end of the frame; whoever wants it
// for longer holds a Ref, as a node does for its children. Plain pointers never own.
#pragma once

#include <utility>

namespace engine {

class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    void retain() const { ++references_; }
    void release() const;
    int referenceCount() const { return references_; }

private:
    mutable int references_ = 0;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ref() {
        if (object_) object_->release();
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

// Keeps the object alive until the pool is next drained.
void addToReleasePool(const RefCounted* object);
// The director calls this at the end of every frame.
void drainReleasePool();

// A new object, owned by the release pool.
template <typename T, typename... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    addToReleasePool(object);
    return object;
}

}  // namespace engine
