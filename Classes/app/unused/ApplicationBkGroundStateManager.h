#pragma once

/// Remembers whether the app is in the foreground, for whoever tells it. GameApplication does not.
class ApplicationBkGroundStateManager {
public:
    static ApplicationBkGroundStateManager* GetInstance() {
        static ApplicationBkGroundStateManager instance;
        return &instance;
    }

    void SetForGround(bool foreground) { foreground_ = foreground; }
    bool IsNowForGround() const { return foreground_; }

private:
    bool foreground_ = true;
};
