#pragma once

#include <set>

class IGameHouseEventListner {
public:
    virtual void OnEventNotify(void* sender, int first, int second, void* data) = 0;

protected:
    ~IGameHouseEventListner() = default;
};

/// Broadcasts the events of a card-game house. No mahjong screen sends or hears them.
class GameHouseEventManager {
public:
    static GameHouseEventManager* GetInstance() {
        static GameHouseEventManager instance;
        return &instance;
    }

    void RegeistEventListenr(IGameHouseEventListner* listener) { listeners_.insert(listener); }
    void RemoveEventListenr(IGameHouseEventListner* listener) { listeners_.erase(listener); }

    /// A listener may add or remove listeners meanwhile.
    void OnEventNotify(void* sender, int first, int second, void* data) {
        for (IGameHouseEventListner* listener : std::set(listeners_)) {
            if (listeners_.contains(listener)) listener->OnEventNotify(sender, first, second, data);
        }
    }

private:
    std::set<IGameHouseEventListner*> listeners_;
};
