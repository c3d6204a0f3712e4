/*
 * Draws an occupied seat: plate, head picture, name, score and ready mark. SetChairInfo comes
 * first, since it stores the seat and builds the children that the refresh methods change. The
 * head falls back to a resource while no downloaded picture can be loaded, and each download
 * notice tries again until one is.
 */
#include "mahjong/view/MJNetHouseChairLayer.h"

#include "account/DownloadFileInfoManager.h"
#include "account/user/CUserInfoManager.h"
#include "app/SDUtils.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "mahjong/model/MJNetChairInfo.h"
#include "widgets/UserIconSprite.h"

using namespace engine;

namespace {

enum PartZ { kTextZ = 6, kReadyMarkZ = 8, kFirstHeadZ = 9, kPlateZ = 10, kLaterHeadZ = 12 };

constexpr Vec2 kHeadPlace{0, 13};
constexpr Color kScoreColor{255, 255, 0};

Label* makeLine(const std::string& text, Color color) {
    // Wider than the plate's 90: in 90 the digits of "ID:" and a six-digit id wrap below the box and are cut off.
    constexpr Size kBox{104, 28};
    auto* label = make<Label>(text, 20, color);
    label->setMaxWidth(kBox.width);
    label->setBox({0, kBox.height});
    label->setAnchor(kAnchorMiddle);
    return label;
}

std::string shownName(const MJNetChairInfo& seat) {
    // A name of nothing but blanks is empty after trimming, so user 123456 shows as "ID:123456".
    std::string name = seat.getNickName();
    SDUtils::trim(name);
    return name.empty() ? format("ID:%d", static_cast<int>(seat.getUserID())) : name;
}

/// A player's downloaded picture file, if any, and the resource that stands in for it.
struct Avatar {
    std::string savedFile, fallback;
};

Avatar avatarOf(const MJNetChairInfo& seat) {
    CUserInfoManager* users = CUserInfoManager::GetInstance();
    // A logged-in user's file is found by picture URL, anyone else's by user id.
    const CLoginedUserInfo* own = users->loggedInUserWithId(seat.getUserID());
    if (!own) {
        return {users->Get_Other_User_Face_Img_Url_Saved_Filename(seat.getUserID()), seat.GetTouxiang()};
    }
    return {DownloadFileInfoManager::GetInstance()->GetUrlSavedFilename(own->GetHeadImgURL()),
            users->GetLoginedUserFaceImage(1)};
}

}  // namespace

void MJNetHouseChairLayer::SetChairInfo(MJNetChairInfo* seat) {
    if (!seat) return;
    seat_ = seat;
    // Clearing first lets a second call rebuild the panel instead of stacking another on top.
    removeAllChildren();
    plate_ = addChild(make<Sprite>("youxichang/ui_ysc_floor_1.png"), kPlateZ);
    head_ = addChildAt(CreateUserFaceImgSprite(), kHeadPlace, kFirstHeadZ);
    score_ = addChildAt(makeLine("", kScoreColor), {0, -45}, kTextZ);
    addChildAt(makeLine(shownName(*seat), kWhite), {0, -75}, kTextZ);
    readyMark_ = addChild(make<Sprite>("youxichang/ready_tip.png"), kReadyMarkZ);
    RefreshText(seat->GetDisplayMoney());
    RefreshReadyTipShow();
    // Needs readyMark_ to exist, because it places the mark as well as the panel.
    AdjuestCenterPostion();
}

Node* MJNetHouseChairLayer::CreateUserFaceImgSprite() {
    const Avatar avatar = avatarOf(*seat_);
    Sprite* face = avatar.savedFile.empty() ? nullptr : ZJHGLobalData::getSpriteFromWriteablePath(avatar.savedFile);
    // Stays false with the fallback showing, which is what lets Check_TouxiangShow try again.
    headLoaded_ = face != nullptr;
    if (!face) face = make<Sprite>(avatar.fallback);
    auto* icon = UserIconSprite::create(face, "youxichang/ui_ysc_floor_head_1.png", "");
    icon->setEnabled(false);  // Taps reach the panel through the scene.
    return icon;
}

void MJNetHouseChairLayer::Check_TouxiangShow() {
    if (!seat_ || headLoaded_) return;
    head_->removeFromParent();
    // At 12 this head lies above the plate at 10, whereas the first, at 9, lies beneath it.
    head_ = addChildAt(CreateUserFaceImgSprite(), kHeadPlace, kLaterHeadZ);
}

// The arguments are not compared with this seat: any finished download prompts a try.
void MJNetHouseChairLayer::On_AndroidNotifyDownloadFileSuccess(const std::string&, const std::string&) {
    Check_TouxiangShow();
}

void MJNetHouseChairLayer::RefreshText(int score) {
    if (score_) score_->setText(format("%d", score));
}

void MJNetHouseChairLayer::ShowReadyTip(bool show) {
    if (readyMark_) readyMark_->setVisible(show);
}

void MJNetHouseChairLayer::RefreshReadyTipShow() {
    ShowReadyTip(seat_ && seat_->getCbStatus() == seat_status::kReady);
}

int MJNetHouseChairLayer::GetRealIndex() const {
    return seat_ ? seat_->GetRealIndex() : screen_slot::kNone;
}

Vec2 MJNetHouseChairLayer::GetLayerCenterPosition() const {
    return seat_ ? seat_->centre() : Vec2{};
}

void MJNetHouseChairLayer::AdjuestCenterPostion() {
    setPosition(GetLayerCenterPosition());
    if (readyMark_) readyMark_->setPosition(GetReadyTipPos());
}

Vec2 MJNetHouseChairLayer::GetReadyTipPos() const {
    // Indexed by screen slot, so it must be 0 to 4; the right seat, 2, has its mark 90 to the
    // left.
    constexpr Vec2 kBySlot[] = {{}, {100, 0}, {-90, 0}, {-10, -110}, {90, 0}};
    return kBySlot[GetRealIndex()];
}

Rect MJNetHouseChairLayer::GetWaikeRect() const {
    // The panel's position is the plate's middle, so half the size comes off to reach the corner.
    return plate_ ? Rect{position() - plate_->size().middle(), plate_->size()} : Rect{};
}

bool MJNetHouseChairLayer::Outer_TouchBegan(Vec2 point) {
    // The listener gets the chair id, not the screen slot.
    if (listener_ && seat_ && GetWaikeRect().contains(point)) listener_->OnSelectChairLayer(seat_->GetChairID());
    return true;
}
