#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Java.h"

/// The Java side of a test, for as long as it lives: it notes every call and answers "" or 0 unless told otherwise.
/// Methods go by their Java names. To report back as Java does, call the notifications of `JNIDataHelper`.
class RecordingJava : public engine::java::Bridge {
public:
    using Arguments = std::vector<engine::java::Value>;

    RecordingJava() { engine::java::setBridge(this); }
    ~RecordingJava() override { engine::java::setBridge(nullptr); }

    void answer(const std::string& method, engine::java::Value value) { answers_[method] = std::move(value); }

    /// Has each call of a method set something off, such as the report that Java would make.
    void react(const std::string& method, std::function<void(const Arguments&)> reaction) {
        reactions_[method] = std::move(reaction);
    }

    const std::vector<engine::java::Call>& calls() const { return calls_; }
    void forgetCalls() { calls_ = std::vector<engine::java::Call>(); }

    /// The arguments of each call of one method, oldest first.
    std::vector<Arguments> callsTo(const std::string& method) const {
        std::vector<Arguments> found;
        for (const engine::java::Call& call : calls_) {
            if (call.method == method) found.push_back(call.arguments);
        }
        return found;
    }

    engine::java::Value invoke(const engine::java::Call& call) override {
        calls_.push_back(call);
        if (reactions_.contains(call.method)) reactions_[call.method](call.arguments);
        const auto answer = answers_.find(call.method);
        return answer == answers_.end() ? call.fallback : answer->second;
    }

private:
    std::vector<engine::java::Call> calls_;
    std::map<std::string, engine::java::Value> answers_;
    std::map<std::string, std::function<void(const Arguments&)>> reactions_;
};
