/*
 * Builds one seat of the restart vote: plate, head picture, score, name and ready mark. They all
 * hang on one container, so moving that moves the whole seat, and destroying the object takes it
 * off the screen.
 */
#include "room/entry/MJRestartGame_ChairInfo.h"

#include "engine/Engine.h"
#include "room/DialogParts.h"
#include "widgets/UserIconSprite.h"

using namespace engine;

namespace {

constexpr int kSeatZ = 40;
constexpr float kFaceSide = 87;
// Wider than the plate's 90: in 90 the digits of "ID:" and a six-digit id wrap below the box and are cut off.
constexpr Size kTextBox{104, 28};
constexpr Color kScoreColor{255, 255, 0};

Label* seatText(const std::string& text, Color color = kWhite) {
    auto* label = make<Label>(text, 20, color);
    label->setBox(kTextBox);
    label->setAlignment(Align::Center, VerticalAlign::Top);
    return label;
}

}  // namespace

MJRestartGame_ChairInfo::MJRestartGame_ChairInfo(int chair, int, int userId, Node& parent, int displayIndex,
                                                 const std::string& nickname)
    : chair_(chair),
      userId_(userId),
      container_(parent.addChild(make<Node>(), kSeatZ)),
      nickname_(nickname),
      displayIndex_(displayIndex) {
    container_->addChild(make<Sprite>("youxichang/ui_ysc_floor_1.png"), 10);
    container_->addChildAt(UserIconSprite::create(CreateUserFaceImgSprite(), "youxichang/ui_ysc_floor_head_1.png", ""),
                           {0, 13}, 9);
    // The score is a fixed 0, as the constructor is given none.
    container_->addChildAt(seatText(format("%d", 0), kScoreColor), {0, -45}, 6);
    // A player without a nickname is shown by number, as in "ID:123456".
    container_->addChildAt(seatText(nickname_.empty() ? format("ID:%d", userId_) : nickname_), {0, -75}, 6);
    readyTip_ = container_->addChildAt(make<Sprite>("youxichang/ready_tip.png"), GetReadyTipPos(), 8);
    SetReadyTipShow(false);
}

MJRestartGame_ChairInfo::~MJRestartGame_ChairInfo() {
    // The RefPtr keeps the container alive up to here, even if the parent has let go of it before.
    container_->removeFromParent();
}

Vec2 MJRestartGame_ChairInfo::GetReadyTipPos() const {
    // Offsets from the seat's middle, each towards the middle of the table: above the bottom seat,
    // left of the right one, below the top one and right of the left one.
    static const std::map<int, Vec2> kByDisplayIndex{{1, {0, 68}}, {2, {-90, 0}}, {3, {-10, -110}}, {4, {90, 0}}};
    return valueOrEmpty(kByDisplayIndex, displayIndex_);
}

Sprite* MJRestartGame_ChairInfo::CreateUserFaceImgSprite() const {
    // The vote is not told the others' sexes.
    return headPicture(userId_, 0, kFaceSide);
}
