#include "lobby/replay/ReplayAnswers.h"

#include <algorithm>

#include "lobby/records/HistoryRecords.h"
#include "net/CNetWorkOpUtils.h"

using engine::Clock;

ReplayAnswers& ReplayAnswers::instance() {
    static ReplayAnswers answers;
    return answers;
}

ReplayAnswers::ReplayAnswers() {
    CNetWorkOpUtils::GetInstance()->RegeistNetWorkEventSink(this);
}

void ReplayAnswers::asked(int connectionId, Listener& listener) {
    // Answers owed on another connection never come on this one.
    if (connectionId != connectionId_) {
        owed_.clear();
        answering_ = false;
    }
    connectionId_ = connectionId;
    owed_.push_back({Clock::steady(), &listener});
}

void ReplayAnswers::forget(const Listener& listener) {
    for (Request& request : owed_) {
        if (request.listener == &listener) request.listener = nullptr;
    }
}

ReplayAnswers::Request* ReplayAnswers::begin(Clock::Duration arrivedAt) {
    // A header while an answer comes: that answer has lost its end.
    if (answering_ && !owed_.empty()) leaveFront(arrivedAt);
    while (owed_.size() > 1 && arrivedAt - owed_.front().waitsSince > kTimeOut) {
        leaveFront(owed_.front().waitsSince + kTimeOut);
    }
    answering_ = !owed_.empty();
    return answering_ ? &owed_.front() : nullptr;
}

void ReplayAnswers::leaveFront(Clock::Duration at) {
    owed_.pop_front();
    if (!owed_.empty()) owed_.front().waitsSince = std::max(owed_.front().waitsSince, at);
}

int ReplayAnswers::OnNetWorkEvent(const NetWorkEventData& event) {
    if (event.nServiceID != connectionId_) return 0;
    if (event.nEventType == TCP_EVENT_SHUT) {
        owed_.clear();
        answering_ = false;
    }
    if (event.nEventType != TCP_EVENT_READ) return 1;

    const CMD_Command command = event.command();
    const bool header = command == CMD_Jiumo_Huifang_Header::kCommand;
    const bool end = command == CMD_Jiumo_Huifang_End::kCommand;
    if (!header && !end && command != ReplayStep::kCommand) return 1;

    Request* request = header || !answering_ ? begin(event.arrivedAt) : &owed_.front();
    if (!request) return 1;
    // The listener may ask again from here, so the request is not held across the call.
    Listener* listener = request->listener;
    if (end) {
        leaveFront(event.arrivedAt);
        answering_ = false;
    }
    if (listener) listener->OnReplayAnswer(event);
    return 1;
}
