#pragma once

#include <memory>

namespace engine {

/// An object that a WeakPtr may point at. Derive virtually, so that a node that is also a listener has only one.
class Watchable {
public:
    Watchable(const Watchable&) = delete;
    Watchable& operator=(const Watchable&) = delete;

protected:
    Watchable() = default;
    ~Watchable() = default;

private:
    template <class T>
    friend class WeakPtr;

    std::weak_ptr<void> lifetime() const {
        if (!alive_) alive_ = std::make_shared<bool>();
        return alive_;
    }

    mutable std::shared_ptr<void> alive_;
};

/// A pointer that owns nothing and turns null when its object dies. Engine thread only.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) : object_(object) {
        if (object) alive_ = static_cast<const Watchable*>(object)->lifetime();
    }

    T* get() const { return alive_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace engine
