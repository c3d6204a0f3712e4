#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Named notifications, posted and heard on the engine's thread.
class NotificationCenter {
public:
    using Observer = std::function<void(const std::any&)>;
    /// The observer is called for as long as this is kept. Make it a member of whatever the observer captures.
    using Subscription = std::shared_ptr<const Observer>;

    /// Hears the notifications of that name which carry an `Event`.
    template <class Event>
    [[nodiscard]] static Subscription subscribe(const std::string& name, std::function<void(const Event&)> observer) {
        return add(name, [observer = std::move(observer)](const std::any& carried) {
            if (const auto* event = std::any_cast<Event>(&carried)) observer(*event);
        });
    }

    /// Observers may come and go meanwhile.
    static void post(const std::string& name, const std::any& event);

private:
    static Subscription add(const std::string& name, Observer observer);
};

}  // namespace engine
