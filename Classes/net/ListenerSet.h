#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "net/MyThreadLock.h"

/// Listeners that somebody else owns. They may come and go while they are being told: one added meanwhile is first
/// told next time, one removed meanwhile hears nothing more. No listener may rely on the order.
/// They are told in the order they were added, not by address: it is the same on every run.
template <class Listener>
class ListenerSet {
public:
    /// Adding twice leaves one entry.
    void add(Listener* listener) {
        const std::lock_guard guard(lock_);
        if (listener && std::ranges::find(entries_, listener, &Entry::listener) == entries_.end()) {
            entries_.push_back({listener, nextSerial_++});
        }
    }

    void remove(Listener* listener) {
        const std::lock_guard guard(lock_);
        std::erase_if(entries_, [listener](const Entry& entry) { return entry.listener == listener; });
    }

    /// `notify(&Listener::OnSomething, a, b)` or `notify([](Listener& listener) { ... })`.
    template <class Call, class... Arguments>
    void notify(Call&& call, Arguments&&... arguments) {
        for (const Entry& entry : snapshot()) {
            if (holds(entry)) std::invoke(call, *entry.listener, arguments...);
        }
    }

private:
    struct Entry {
        Listener* listener;
        uint64_t serial;  ///< Tells a new listener from a removed one whose address it got.
    };

    std::vector<Entry> snapshot() {
        const std::lock_guard guard(lock_);
        return entries_;
    }

    bool holds(const Entry& entry) {
        const std::lock_guard guard(lock_);
        return std::ranges::find(entries_, entry.serial, &Entry::serial) != entries_.end();
    }

    MyThreadLock lock_;
    std::vector<Entry> entries_;
    uint64_t nextSerial_ = 0;
};
