#pragma once

#include "engine/scene/Layer.h"

/// The card of a seated player. Its position is its middle. It closes after a while, or at a touch beside it.
class GamePlayerDetailInfoLayer : public engine::Layer {
public:
    static GamePlayerDetailInfoLayer* create(int userId);
    explicit GamePlayerDetailInfoLayer(int userId);

    /// Builds the card.
    void SetInitInfo(int score, int sex, const std::string& nickname, const std::string& ip);

private:
    void InitLayer();
    bool TouchBegan(const engine::Touch& touch);
    void CheckClose() { removeFromParent(); }

    engine::Node* m_FloorSprite = nullptr;
    int m_UserID;
    int m_Money = 0;
    int m_Sex = 0;
    std::string m_NickName;
    std::string m_IP;
};
