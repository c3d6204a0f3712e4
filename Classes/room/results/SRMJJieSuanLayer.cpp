/*
 * Draws each player's totals in frames side by side, over a dimmed background with a title and
 * buttons. `initData` stores whether the room is finished before it calls `initLayer`, which
 * chooses the buttons by that flag; the key handler reads it again later. The parts of a frame are
 * placed as offsets from the middle of its top edge. Choices go to the listener, except for
 * sharing, which needs neither the listener nor the layer.
 */
#include "room/results/SRMJJieSuanLayer.h"

#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "room/DialogParts.h"

using namespace engine;

namespace {

constexpr float kButtonY = 70;
constexpr float kSmallerButton = 0.95f;
constexpr float kNicknameWidth = 150;
constexpr Color kIdColor{255, 212, 31};
constexpr Color kTotalCaptionColor{255, 230, 131};

}  // namespace

SRMJJieSuanLayer* SRMJJieSuanLayer::create(MJ_JieSuan_Layer_Event_Lisnter* listener) {
    return make<SRMJJieSuanLayer>(listener);
}

void SRMJJieSuanLayer::initData(bool roomFinished, int ownChair, const std::map<int, Totals>& totals,
                                const std::map<int, std::string>& nicknames, const std::map<int, int>& sexes) {
    m_IsRoomFinished = roomFinished;
    initLayer();
    // Counts the entries and does not use the chair number, so an empty chair leaves no hole:
    // chairs 0 and 2 take frames 0 and 1.
    int frame = 0;
    for (const auto& [chair, player] : totals) {
        const Vec2 top = getChairFrameTopPosition(frame++, static_cast<int>(totals.size()));
        const char* picture =
            chair == ownChair ? "imges/majinag/jieSuan/ui_zj_p_floor_1.png" : "imges/majinag/jieSuan/ui_cj_floor_1.png";
        // Anchored at the middle of its upper edge, the picture hangs down from `top`, and the
        // offsets below can be subtracted from the same point.
        addChildAt(make<Sprite>(picture), top)->setAnchor({0.5, 1});
        addPlayer(top, player.userId, valueOrEmpty(nicknames, chair), valueOrEmpty(sexes, chair));
        addTotals(top, player);
    }
}

void SRMJJieSuanLayer::initLayer() {
    addChild(make<ColorLayer>(Color{0, 0, 0, 150}));
    addChildAt(make<Sprite>("imges/majinag/jieSuan/ui_zj_p_title.png"), VisibleRect::top() - Vec2{0, 55}, 1);

    Node* menu = addChild(make<Node>());
    const auto addButton = [menu](Button* button, float fromMiddle, float scale) {
        menu->addChildAt(button, {VisibleRect::center().x + fromMiddle, kButtonY})->setScale(scale);
    };
    // With the room finished there are three buttons, at -300, 0 and 300 from the middle;
    // otherwise two, at -185 and 185.
    addButton(imageButton("imges/majinag/jieSuan/btn_zj_xuany_1.png", "imges/majinag/jieSuan/btn_zj_xuany_2.png",
                          &onMenuShare),
              m_IsRoomFinished ? -300 : -185, 1);
    if (m_IsRoomFinished) {
        addButton(imageButton("imges/majinag/jieSuan/btn_zj_p_fanhui_1.png",
                              "imges/majinag/jieSuan/btn_zj_p_fanhui_1.png", [this] { onMenuBackToHall(); }),
                  0, kSmallerButton);
        addButton(imageButton("yoixichangzhanji/btn_restartgame_1.png", "yoixichangzhanji/btn_restartgame_2.png",
                              [this] { onMenuRestartNewJuGame(); }),
                  300, kSmallerButton);
    } else {
        addButton(imageButton("imges/majinag/jieSuan/btn_zj_jixu_1.png", "imges/majinag/jieSuan/btn_zj_jixu_2.png",
                              [this] { onMenuContinue(); }),
                  185, kSmallerButton);
    }
}

void SRMJJieSuanLayer::addPlayer(Vec2 top, int userId, const std::string& nickname, int sex) {
    addChildAt(GetChairFaceImgSprite(sex, userId), top - Vec2{72, 51}, 1);
    Label* name = addChildAt(make<Label>(nickname, 24), top - Vec2{30, 40}, 1);
    // Anchored at the lower left, the name and the id below it start at the same x, however long
    // they are.
    name->setAnchor({0, 0});
    // A long nickname would run out of the player's frame into the next one.
    name->setMaxWidth(kNicknameWidth);
    addChildAt(make<Label>(format("ID:%d", userId), 24, kIdColor), top - Vec2{30, 70}, 1)->setAnchor({0, 0});
}

void SRMJJieSuanLayer::addTotals(Vec2 top, const Totals& totals) {
    const std::string counts[] = {format("自摸次数   %d", totals.selfDrawnWins), format("胡牌次数   %d", totals.wins),
                                  format("公杠次数   %d", totals.exposedKongs),
                                  format("暗杠次数   %d", totals.concealedKongs)};
    // The four lines come at 140, 190, 240 and 290 below the top, which keeps them clear of the
    // caption at 355.
    float below = 140;
    for (const std::string& count : counts) {
        addChildAt(make<Label>(count, 32), top - Vec2{0, below}, 1);
        below += 50;
    }
    addChildAt(make<Label>("总成绩", 26, kTotalCaptionColor), top - Vec2{0, 355}, 1);
    addChildAt(make<Label>(scoreText(totals.totalScore), 32), top - Vec2{0, 397}, 2);
}

Sprite* SRMJJieSuanLayer::GetChairFaceImgSprite(int sex, int userId) {
    // `headPicture` takes the user id first and the sex second, the reverse of this method. Both
    // are `int`, so the compiler would not notice a swap.
    return headPicture(userId, sex, 60);
}

Vec2 SRMJJieSuanLayer::getChairFrameTopPosition(int frame, int frameCount) {
    static const std::map<int, int> kPitchByFrameCount{{2, 500}, {3, 400}, {4, 300}};
    // Four frames lie at -450, -150, 150 and 450 from the middle, three at -400, 0 and 400, two at
    // -250 and 250. The multiplication has to come before the division: in whole numbers (1 - 4) /
    // 2 would be cut to -1. A count without a pitch, such as a single frame, gives 0, the middle.
    const int fromMiddle = valueOrEmpty(kPitchByFrameCount, frameCount) * (2 * frame + 1 - frameCount) / 2;
    return {VisibleRect::center().x + fromMiddle, 597};
}

void SRMJJieSuanLayer::onMenuShare() {
    ShareScreenToFriend();
}

void SRMJJieSuanLayer::onMenuBackToHall() {
    // The listener is told first, because the layer may not outlive its removal.
    if (m_EventLisnter) m_EventLisnter->OnMJ_JieSuan_Layer_Back_ToMainHall();
    removeFromParent();
}

void SRMJJieSuanLayer::onMenuContinue() {
    if (m_EventLisnter) m_EventLisnter->OnMj_JieSuan_Layer_Continue();
    removeFromParent();
}

void SRMJJieSuanLayer::onMenuRestartNewJuGame() {
    // The layer stays on the screen here, in contrast to the other two choices.
    if (m_EventLisnter) m_EventLisnter->OnMJ_JieSuan_Layer_RestartNewJuGame();
}

void SRMJJieSuanLayer::onKeyReleased(Key) {
    // Whichever key is released, it stands for leaving or going on; a new set can be started only
    // by its button.
    m_IsRoomFinished ? onMenuBackToHall() : onMenuContinue();
}
