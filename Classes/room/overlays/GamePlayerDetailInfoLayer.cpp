#include "room/overlays/GamePlayerDetailInfoLayer.h"

#include "engine/Engine.h"
#include "room/DialogParts.h"

using namespace engine;

namespace {

constexpr double kLifetime = 5.0;
constexpr float kMargin = 20;

void addLine(Node& panel, float belowTop, const std::string& caption, float captionWidth, const std::string& value) {
    const float y = panel.size().height - belowTop;
    // Shrunk, not boxed: "用户名:" is wider than its space, and a box would drop its colon and run it into the name.
    panel.addChildAt(shrunkToFit(leftLabel(caption, 20), captionWidth), {kMargin, y}, 6);
    const float valueX = kMargin + captionWidth;
    // Cut at the card's edge: a long nickname would otherwise run off the card onto the table.
    panel.addChildAt(leftLabel(value, 20), {valueX, y}, 6)->setMaxWidth(panel.size().width - valueX - kMargin);
}

}  // namespace

GamePlayerDetailInfoLayer* GamePlayerDetailInfoLayer::create(int userId) {
    return make<GamePlayerDetailInfoLayer>(userId);
}

GamePlayerDetailInfoLayer::GamePlayerDetailInfoLayer(int userId) : m_UserID(userId) {
    setTouchListener({.swallows = true, .began = [this](const Touch& touch) { return TouchBegan(touch); }});
    scheduleOnce("close", kLifetime, [this] { CheckClose(); });
}

void GamePlayerDetailInfoLayer::SetInitInfo(int score, int sex, const std::string& nickname, const std::string& ip) {
    m_Money = score;
    m_Sex = sex;
    m_NickName = nickname;
    m_IP = ip;
    InitLayer();
}

void GamePlayerDetailInfoLayer::InitLayer() {
    m_FloorSprite = addChild(make<Sprite>("imges/sirenmajiang/game/spr_person_floor_1.png"), 9000);
    addLine(*m_FloorSprite, 30, "用户名:", 60, m_NickName);
    addLine(*m_FloorSprite, 60, "ID:", 40, format("%d", m_UserID));
    addLine(*m_FloorSprite, 90, "IP:", 40, m_IP);
}

bool GamePlayerDetailInfoLayer::TouchBegan(const Touch& touch) {
    if (!m_FloorSprite || !m_FloorSprite->covers(touch.location)) CheckClose();
    return true;
}
