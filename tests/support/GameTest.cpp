/*
 * Watches the engine's log while a fixture lives: a Missing line fails the test unless allowed,
 * and each line is kept for logText.
 */
#include "tests/support/GameTest.h"

using namespace engine;

GameTest::GameTest() {
    log::setObserver([this](log::Level level, const std::string& line) {
        if (level == log::Level::Missing && !missingAllowed_) ADD_FAILURE() << line;
        const std::lock_guard lock(logMutex_);
        log_ += line + '\n';
    });
}

GameTest::~GameTest() {
    // The observer captured this, so it must not outlive the fixture.
    log::setObserver(nullptr);
}

void GameTest::tap(Node* node) {
    ASSERT_TRUE(node && node->isShown()) << "nothing to tap";
    tap(node->boundsOnScreen().middle());
}

void GameTest::tap(const std::string& name) {
    SCOPED_TRACE(name);
    tap(shown(name));
}

std::string GameTest::logText() {
    const std::lock_guard lock(logMutex_);
    return log_;
}
