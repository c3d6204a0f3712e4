#pragma once

#include "engine/scene/Sprite.h"

/// One player's seat in the restart vote. It is on the screen for as long as it lives.
class MJRestartGame_ChairInfo {
public:
    /// `displayIndex` is 1 bottom, 2 right, 3 top or 4 left. The second number is not kept.
    MJRestartGame_ChairInfo(int chair, int, int userId, engine::Node& parent, int displayIndex,
                            const std::string& nickname);
    MJRestartGame_ChairInfo(const MJRestartGame_ChairInfo&) = delete;
    MJRestartGame_ChairInfo& operator=(const MJRestartGame_ChairInfo&) = delete;
    ~MJRestartGame_ChairInfo();

    int chair() const { return chair_; }
    void SetPosition(engine::Vec2 position) { container_->setPosition(position); }
    /// The mark of a player who has agreed.
    void SetReadyTipShow(bool shown) { readyTip_->setVisible(shown); }

    /// The default head picture ("touxiang"); any sex but 0 is male.
    static std::string GetTouxiang(int sex);

private:
    engine::Vec2 GetReadyTipPos() const;
    engine::Sprite* CreateUserFaceImgSprite() const;

    int chair_;
    int userId_;
    engine::RefPtr<engine::Node> container_;
    std::string nickname_;
    engine::Sprite* readyTip_ = nullptr;
    int displayIndex_;
};
