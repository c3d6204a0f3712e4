#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "tests/support/RecordingJava.h"
#include "tests/support/Stage.h"

/// The fixture of every test that needs the engine. A missing resource or layout node fails the test.
class GameTest : public testing::Test, public Stage {
public:
    GameTest();
    ~GameTest() override;

    using Stage::tap;
    /// Taps the middle of a node, whatever may lie on top of it. A null or hidden node fails the test.
    void tap(engine::Node* node);
    /// The same for the topmost shown node of that name.
    void tap(const std::string& name);

    /// Every line logged so far, debug lines included.
    std::string logText();
    /// For a test about missing resources.
    void allowMissingResources() { missingAllowed_ = true; }

    RecordingJava java;

private:
    std::mutex logMutex_;
    std::string log_;
    bool missingAllowed_ = false;
};
