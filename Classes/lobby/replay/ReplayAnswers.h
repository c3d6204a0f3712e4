#pragma once

#include <deque>

#include "engine/platform/Clock.h"
#include "net/INetWorkEventSink.h"

/// Hands the room service's replay answers to the requests they answer. An answer does not name its hand, so the
/// answers are taken to come in the order of the requests, and one to a replay that was left while it loaded reaches
/// nobody. It hears the room service for as long as the process lives, replays or none. Engine thread only.
class ReplayAnswers final : public INetWorkEventSink {
public:
    /// Receives the header, the steps and the end of the answers to its requests.
    class Listener {
    public:
        virtual void OnReplayAnswer(const NetWorkEventData& event) = 0;

    protected:
        ~Listener() = default;
    };

    /// A request whose answer has not begun this long after it is taken as never to be answered, once a later one
    /// waits behind it; an answer that comes after all goes to that later one.
    static constexpr engine::Clock::Duration kTimeOut = std::chrono::seconds(10);

    static ReplayAnswers& instance();

    /// A request of `listener` went out on the room service's connection `connectionId`.
    void asked(int connectionId, Listener& listener);
    /// The listener is going: the answers to its requests are still awaited, and dropped.
    void forget(const Listener& listener);

    int OnNetWorkEvent(const NetWorkEventData& event) override;

private:
    struct Request {
        engine::Clock::Duration askedAt;
        Listener* listener;  ///< Null once forgotten.
    };

    ReplayAnswers();
    /// The request that an answer beginning now answers, or null.
    Request* begin();

    int connectionId_ = 0;
    /// Oldest first. While an answer comes, it is the first one's.
    std::deque<Request> owed_;
    bool answering_ = false;
};
