#pragma once

#include <cstdint>
#include <string>

/// How far a connection's threads have got. Whoever steps the clock by hand uses it to let them catch up.
struct LinkProgress {
    enum class RequestThread {
        Resting,  ///< It has nothing to do until the clock moves.
        Overdue,  ///< It sleeps, though a request waits or its turn has come.
        Working,
    };

    std::string host;
    int port = 0;
    RequestThread requestThread = RequestThread::Resting;
    int localPort = 0;      ///< 0 while no receive thread runs.
    uint64_t sent = 0;      ///< Bytes written since the last connect.
    uint64_t received = 0;  ///< Bytes read and dealt with since the last connect.
};
