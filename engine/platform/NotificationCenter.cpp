/*
 * Keeps a list of weak references per name and calls those whose subscriptions are still held.
 * Dropping a subscription is enough to stop hearing; its dead entry goes at the next add under
 * that name.
 */
#include "engine/platform/NotificationCenter.h"

#include <map>
#include <vector>

namespace engine {
namespace {

using Observers = std::vector<std::weak_ptr<const NotificationCenter::Observer>>;

Observers& observersOf(const std::string& name) {
    static std::map<std::string, Observers> byName;
    return byName[name];
}

}  // namespace

NotificationCenter::Subscription NotificationCenter::add(const std::string& name, Observer observer) {
    auto subscription = std::make_shared<const Observer>(std::move(observer));
    Observers& observers = observersOf(name);
    std::erase_if(observers, [](const auto& entry) { return entry.expired(); });
    observers.push_back(subscription);
    return subscription;
}

void NotificationCenter::post(const std::string& name, const std::any& event) {
    // A copy, since an observer that subscribes to this name would change the list being walked.
    const Observers snapshot = observersOf(name);
    for (const auto& entry : snapshot) {
        // The lock keeps the observer alive through its own call, even if it drops its
        // subscription.
        if (const Subscription observer = entry.lock()) (*observer)(event);
    }
}

}  // namespace engine
