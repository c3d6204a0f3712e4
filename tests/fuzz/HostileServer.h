#pragma once

#include "tests/fuzz/HostileScript.h"
#include "tests/support/TableTest.h"

/// The fuzzer's whole world: a signed-in game on a stepped clock, with scripted servers on its three links, that
/// plays one script after another. Between scripts it takes every screen down, forgets the tables and, when a script
/// broke a link or the logon, signs in again, so that each script starts as the last one did.
class HostileServer : public TableTest {
public:
    HostileServer();

    void play(const HostileScript& script);

private:
    void TestBody() override {}

    void reset();
    void signInAgain();
    void open(HostileScript::Screen screen);
    void perform(const HostileScript::Step& step);
    ScriptedServer& server(HostileScript::Link link);
    /// Runs frames while the script's time lasts.
    void wait(double seconds);

    double secondsLeft_ = 0;
    bool linksBroken_ = false;
};
