#pragma once

#include "net/INetWorkEventSink.h"

/// Counts the replay requests that the room service has still to answer. An answer does not name its hand, so a replay
/// that was left while it loaded leaves its answer on the way, and the next replay must skip as many complete answers
/// as were owed when it asked. It hears the room service for as long as the process lives, replays or none. Engine
/// thread only.
class ReplayAnswers final : public INetWorkEventSink {
public:
    static ReplayAnswers& instance();

    /// A request went out on the room service's connection `connectionId`. Returns the answers that come before its
    /// own.
    int asked(int connectionId);

    int OnNetWorkEvent(const NetWorkEventData& event) override;

private:
    ReplayAnswers();

    int connectionId_ = 0;
    int owed_ = 0;
};
