#include "lobby/replay/ReplayAnswers.h"

#include "lobby/records/HistoryRecords.h"
#include "net/CNetWorkOpUtils.h"

ReplayAnswers& ReplayAnswers::instance() {
    static ReplayAnswers answers;
    return answers;
}

ReplayAnswers::ReplayAnswers() {
    CNetWorkOpUtils::GetInstance()->RegeistNetWorkEventSink(this);
}

int ReplayAnswers::asked(int connectionId) {
    // Answers owed on another connection never come on this one.
    if (connectionId != connectionId_) owed_ = 0;
    connectionId_ = connectionId;
    return owed_++;
}

int ReplayAnswers::OnNetWorkEvent(const NetWorkEventData& event) {
    if (event.nServiceID != connectionId_) return 0;
    if (event.nEventType == TCP_EVENT_SHUT) owed_ = 0;
    if (event.nEventType == TCP_EVENT_READ && event.command() == CMD_Jiumo_Huifang_End::kCommand && owed_ > 0) --owed_;
    return 1;
}
