#pragma once

#include <utility>

#include "engine/scene/WeakPtr.h"

namespace engine {

/// Base of the reference-counted objects. One that nothing holds dies at the end of the frame, never inside a
/// callback, so a plain pointer is good for the frame in which it was obtained. Engine thread only.
class Ref : public virtual Watchable {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain() { ++holders_; }
    void release();

    /// Deletes every object that nothing holds. The director calls it at the end of each frame.
    static void collect();

protected:
    Ref();
    virtual ~Ref() = default;

private:
    void enlist();

    int holders_ = 0;
    bool enlisted_ = false;
};

/// Creates an object that lives to the end of the frame, and beyond it for as long as something holds it.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    return new T(std::forward<Arguments>(arguments)...);
}

/// Holds a reference-counted object.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() {
        if (object_) object_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

}  // namespace engine
