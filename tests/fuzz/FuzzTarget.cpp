// The hostile server: libFuzzer's inputs, read as scripts, played against the live screens.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/fuzz/HostileServer.h"

namespace {

/// The scripts name any address, and the game would connect to it: only a network of loopback alone is safe.
bool networkIsLoopbackOnly() {
    std::ifstream devices("/proc/net/dev");
    std::string line;
    for (int row = 0; std::getline(devices, line); ++row) {
        const size_t colon = line.find(':');
        if (row < 2 || colon == std::string::npos) continue;
        const size_t start = line.find_first_not_of(' ');
        if (line.substr(start, colon - start) != "lo") return false;
    }
    return true;
}

HostileServer* world;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!networkIsLoopbackOnly()) {
        std::fputs("The hostile server runs only without a network: use ./check fuzz, or unshare -n with lo up.\n",
                   stderr);
        std::exit(1);
    }
    world = new HostileServer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    world->play(HostileScript::read({data, size}));
    return 0;
}
