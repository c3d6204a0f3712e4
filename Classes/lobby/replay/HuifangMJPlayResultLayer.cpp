/*
 * Loads the record of one hand and sets up the table for its replay. The constructor builds the
 * scene with playback paused, connects, asks for the replay and starts the pump and a timer. The
 * answer is a header, the steps and an end message; the first end message builds the table from
 * the header, the room and the hand. The timer and the forward button call the same method, so
 * automatic and manual play advance alike.
 */
#include "lobby/replay/HuifangMJPlayResultLayer.h"

#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "lobby/NetworkPump.h"
#include "lobby/records/HistoryTexts.h"
#include "lobby/replay/HuiFangMJTable.h"
#include "lobby/replay/ReplayAnswers.h"
#include "net/PacketRoutes.h"
#include "room/DialogParts.h"
#include "table/AnimationSteps.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;

namespace {

using Self = HuifangMJPlayResultLayer;

constexpr double kSecondsPerStep = 1;

}  // namespace

Scene* HuifangMJPlayResultLayer::scence(const PastRoom& room, const PastHand& hand) {
    return Scene::holding(make<Self>(room, hand));
}

HuifangMJPlayResultLayer::HuifangMJPlayResultLayer(const PastRoom& room, const PastHand& hand)
    : room_(room), hand_(hand) {
    board_ = addChild(make<Layer>(), kBoardZ);
    addChildAt(make<Sprite>("youxichang/activitycenter_bg.jpg"), VisibleRect::center(), kFeltZ);
    addChildAt(leftLabel(roomNumberText(room_), 24), {20, 700}, kRoomNumberZ);
    addChildAt(leftLabel(format("第%d局", hand_.JuIndex), 24), {20, 670}, kHandNumberZ);
    discardMarker_ =
        steps::addHiddenSprite(*this, "youxichang/ui_ysc_floor_2.png", VisibleRect::center(), kDiscardMarkerZ);
    Button* back =
        imageButton("youxichang/btn_fanhui_1.png", "youxichang/btn_fanhui_2.png", [this] { onMenuBackToMainHall(); });
    addChildAt(back, {1140, 680}, kBackButtonZ);
    initMenu();
    addChild(ZJHCommonLoadingDlg::node(), kSpinnerZ, ZJHCommonLoadingDlg::kTag);

    connect();
    PostGetAllNeedPlayInfo();
    schedulePump(*this);
    schedule("SetTimerStep", kSecondsPerStep, [this] { SetTimerStep(); });
}

HuifangMJPlayResultLayer::~HuifangMJPlayResultLayer() {
    // PostGetAllNeedPlayInfo handed this layer to ReplayAnswers, which must let go of it before it
    // is destroyed.
    ReplayAnswers::instance().forget(*this);
}

// The buttons

void HuifangMJPlayResultLayer::initMenu() {
    const Vec2 middle{VisibleRect::center().x, 255};
    Node* bar = addChild(make<Layer>(), kPlaybackBarZ);
    bar->addChildAt(make<Sprite>("imges/majinag/replay/ui_jindutiao_8.png"), middle, 1);

    const auto addButton = [&](const std::string& stem, float offset, void (Self::*onClick)()) {
        Button* button = imageButton(stem + ".png", stem + "_1.png", [this, onClick] { (this->*onClick)(); });
        return bar->addChildAt(button, middle + Vec2{offset, 0}, 2);
    };
    // Pause and play share one spot, and setAutoPlay shows one of them at a time.
    pauseButton_ = addButton("imges/majinag/replay/ui_jindutiao_4", -68, &Self::onMenuPause);
    playButton_ = addButton("imges/majinag/replay/ui_jindutiao_7", -68, &Self::onMenuAutoPlay);
    forwardButton_ = addButton("imges/majinag/replay/ui_jindutiao_9", 70, &Self::onMenuForwards);
    // Has to follow the creation of all three buttons, since it sets each of them.
    setAutoPlay(false);
}

void HuifangMJPlayResultLayer::onMenuBackToMainHall() {
    // This uncovers the scene that pushed the replay, which is the one with the list of hands, not
    // the hall.
    Director::instance().popScene();
}

void HuifangMJPlayResultLayer::setAutoPlay(bool on) {
    autoPlay_ = on;
    pauseButton_->setVisible(on);
    playButton_->setVisible(!on);
    // While the timer plays, a click must not slip extra steps in between its ticks.
    forwardButton_->setEnabled(!on);
}

void HuifangMJPlayResultLayer::SetTimerStep() {
    // The timer runs on through a pause, so after a press on play the first step comes at its next
    // tick, within about a second.
    if (autoPlay_) onMenuForwards();
}

// Loading

void HuifangMJPlayResultLayer::PostGetAllNeedPlayInfo() {
    // A refused query brings no answer, so the layer is entered as waiting just for one that went
    // out.
    if (ask(CMD_Jiumo_Query_Huifang{.PerJuId = hand_.PerJuId})) ReplayAnswers::instance().asked(roomServiceId(), *this);
}

void HuifangMJPlayResultLayer::OnGameJiumo_Game_Service(const NetWorkEventData& event) {
    static constexpr PacketRoute<Self> kRoutes[] = {
        route<&Self::onHeader>(),
        route<&Self::onStep>(),
        route<&Self::onEnd>(CMD_Jiumo_Huifang_End::kCommand),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

/// After a new link the same hand comes again, and the replay goes on from where it is.
void HuifangMJPlayResultLayer::onHeader(const CMD_Jiumo_Huifang_Header& header) {
    header_ = header;
    // Otherwise the steps of a repeated answer would be added behind those of the first.
    steps_.clear();
}

void HuifangMJPlayResultLayer::onEnd() {
    // Building again would set the table back to the deal in the middle of a replay.
    if (!tableBuilt_) InitLoadAllInfo();
    tableBuilt_ = true;
    RemoveLoadingdlg();
}

void HuifangMJPlayResultLayer::RemoveLoadingdlg() {
    removeChildByTag(ZJHCommonLoadingDlg::kTag);
}

// The lists have a fixed length and may hold unused entries. The order of the rest is kept: 12, 0,
// 25, -1 becomes 12, 25.
std::vector<int> HuifangMJPlayResultLayer::tilesIn(std::span<const int32_t> entries) {
    std::vector<int> found(entries.begin(), entries.end());
    std::erase_if(found, [](int entry) { return entry <= 0; });
    return found;
}

void HuifangMJPlayResultLayer::InitLoadAllInfo() {
    HuiFangMJTable::Deal deal;
    deal.headerChair = header_.chair;
    for (const uint32_t userId : hand_.userIds()) {
        // The hand lists its players by chair, so the position is the chair: three players get 0,
        // 1 and 2, and the count ends at 3. userIds() stops at four, which keeps the index within
        // header_.hands.
        const int chair = deal.count++;
        deal.userByChair[chair] = userId;
        deal.chairByUser[userId] = chair;
        deal.hands[chair] = tilesIn(header_.hands[chair].tiles);
        // If the logged-in player is not in the hand, ownChair stays 0 and that chair is drawn at
        // the bottom.
        if (userId == ownUserId()) deal.ownChair = chair;
    }
    for (const PastRoom::Player& player : room_.players()) {
        // Somebody the hand does not list names no chair: taken as chair 0, he would rename that seat's player.
        const auto seated = deal.chairByUser.find(player.UserId);
        if (seated != deal.chairByUser.end()) deal.nicknameByChair[seated->second] = player.NickName.str();
    }
    table_ = std::make_unique<HuiFangMJTable>();
    // The deal is moved away here, so everything must have been entered in it before.
    table_->SetInitData_H(std::move(deal));
    ReShowScneces();
}

void HuifangMJPlayResultLayer::ReShowScneces() {
    // Must precede the tiles, as it sets the layer they are drawn into.
    table_->InitCreateAllChairLayer_H(this);
    table_->ReCreateAllPukeLayer_H();
}
