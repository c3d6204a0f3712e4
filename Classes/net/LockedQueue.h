/*
 * Passes items between threads under one lock. An empty queue gives nothing at once instead of
 * waiting for an item.
 */
#pragma once

#include <deque>
#include <optional>

#include "net/MyThreadLock.h"

/// First in, first out, between any threads.
template <class Item>
class LockedQueue {
public:
    void push(Item item) {
        const std::lock_guard guard(lock_);
        items_.push_back(std::move(item));
    }

    std::optional<Item> pop() {
        // Testing and removing under one lock keeps two consumers from taking the same item.
        const std::lock_guard guard(lock_);
        if (items_.empty()) return std::nullopt;
        std::optional<Item> item = std::move(items_.front());
        items_.pop_front();
        return item;
    }

    size_t size() const {
        const std::lock_guard guard(lock_);
        return items_.size();
    }

private:
    mutable MyThreadLock lock_;
    std::deque<Item> items_;
};
