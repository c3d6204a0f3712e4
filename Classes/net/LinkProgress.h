#pragma once

#include <cstdint>
#include <string>

/// How far a connection's threads have got. Whoever steps the clock by hand uses it to let them catch up.
struct LinkProgress {
    std::string host;
    int port = 0;
    bool idle = true;       ///< The request thread has nothing to do until the clock moves.
    int localPort = 0;      ///< 0 while no receive thread runs.
    uint64_t sent = 0;      ///< Bytes written since the last connect.
    uint64_t received = 0;  ///< Bytes read and dealt with since the last connect.
};
