#pragma once

#include <deque>

#include "engine/platform/Clock.h"
#include "net/INetWorkEventSink.h"

/// Hands the room service's replay answers to the requests they answer. An answer does not name its hand, so the
/// answers are taken to come in the order of the requests. The answer to a replay that was left while it loaded is
/// dropped, unless its request was given up for lost (see `kTimeOut`): then it goes to the request after it. It hears
/// the room service for as long as the process lives, replays or none. Engine thread only.
class ReplayAnswers final : public INetWorkEventSink {
public:
    /// Receives the header, the steps and the end of the answers to its requests.
    class Listener {
    public:
        virtual void OnReplayAnswer(const NetWorkEventData& event) = 0;

    protected:
        ~Listener() = default;
    };

    /// A request is given up for lost when no answer has begun this long after it came first in the queue (when it
    /// was asked, or when the answer before it ended or was given up), once a later one waits behind it. Times are
    /// those at which the answers arrived, so answers that waited in the queue while the game was put away are not
    /// late. A lone request still takes an answer however late it comes.
    static constexpr engine::Clock::Duration kTimeOut = std::chrono::seconds(10);

    static ReplayAnswers& instance();

    /// A request of `listener` went out on the room service's connection `connectionId`.
    void asked(int connectionId, Listener& listener);
    /// The listener is going: the answers to its requests are still awaited, and dropped.
    void forget(const Listener& listener);

    int OnNetWorkEvent(const NetWorkEventData& event) override;

private:
    struct Request {
        engine::Clock::Duration waitsSince;  ///< From when its time-out counts.
        Listener* listener;                  ///< Null once forgotten.
    };

    ReplayAnswers();
    /// The request that an answer arriving at `arrivedAt` begins to answer, or null.
    Request* begin(engine::Clock::Duration arrivedAt);
    /// The first request is done with at `at`; the next one's wait counts from then.
    void leaveFront(engine::Clock::Duration at);

    int connectionId_ = 0;
    /// Oldest first. While an answer comes, it is the first one's.
    std::deque<Request> owed_;
    bool answering_ = false;
};
