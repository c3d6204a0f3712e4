/*
 * Fetches the player's finished rooms and shows each as a card with its number, time, names and
 * points. The constructor builds a hidden table and a waiting text, starts listening, sends the
 * query and starts the pump. Room packets just fill the list; the end message decides whether the
 * table or the text is seen. A tap on a card lays that room's hands over this screen.
 */
#include "lobby/records/SRMJZhanjiLayer.h"

#include "app/DebugLog.h"
#include "app/SceneRoutes.h"
#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "lobby/NetworkPump.h"
#include "lobby/records/HistoryTexts.h"
#include "lobby/records/SRMJZhanjiCellLayer.h"
#include "net/PacketRoutes.h"
#include "widgets/CAutoAdjustTipShowInfoDlg.h"

using namespace engine;

namespace {

using Self = SRMJZhanjiLayer;

enum ScreenZ { kLayoutZ = 1, kListZ = 10, kWaitingLabelZ = 12, kHandsZ = 60 };
enum RowZ { kCardZ = 1, kHeadingZ = 2, kTextZ = 4 };
// The four names take the tags 5 to 8, so the points start at 9 and run to 12.
enum RowTag { kCardTag = 1, kNumberTag, kRoomTag, kTimeTag, kFirstNameTag, kFirstPointsTag = 9 };

constexpr Color kWaitingColor{113, 84, 6};

/// The middles of the columns, in eighths of the card's width.
constexpr float kCaptionColumn = 1;
constexpr float kPlayerColumns[history::kMaxPlayers] = {2, 3.5, 5.5, 7};
constexpr float kHeadingY = 150, kNamesY = 114, kPointsY = 48;

void addHeading(Node& row, const PastRoom& room, int number) {
    // The conversion matches %ld, as the number is an int.
    Label* ordinal = make<Label>(format("%ld", long{number}), 36);
    row.addChildAt(ordinal, {75, kHeadingY}, kHeadingZ, kNumberTag)->setAnchor({0.5, 0});
    Label* roomNumber = make<Label>(roomNumberText(room), 30);
    row.addChildAt(roomNumber, {163, kHeadingY}, kHeadingZ, kRoomTag)->setAnchor({0, 0});
    Label* time = make<Label>(momentText(room.played, "对战时间: %d-%02d-%02d %02d:%02d:%02d"), 30);
    row.addChildAt(time, {515, kHeadingY}, kTextZ, kTimeTag)->setAnchor({0, 0});
}

void logTap(const TableCell& cell) {
    log::debug(kLogTag, "tag:%d", cell.index());
}

}  // namespace

Scene* SRMJZhanjiLayer::scence() {
    return Scene::holding(create());
}

SRMJZhanjiLayer* SRMJZhanjiLayer::create() {
    return make<SRMJZhanjiLayer>();
}

SRMJZhanjiLayer::SRMJZhanjiLayer() {
    initLayer();
    connect();
    PostRefreshAllZhanjiCreateInfo();
    // The hands layer has no pump of its own and depends on this one while it is open.
    schedulePump(*this);
    setKeysEnabled(true);
}

void SRMJZhanjiLayer::initLayer() {
    // The back button comes with the layout, so record.csb has to contain one of this name.
    addChild(loadLayout("record.csb"), kLayoutZ)->require<Button>("Button_back")->onClick([this] { onMenuClose(); });

    const Vec2 centre = VisibleRect::center();
    waitingLayer_ = addChild(make<Layer>(), kListZ);
    waitingLabel_ = make<Label>("正在查询战绩......", 40, kWaitingColor);
    waitingLayer_->addChildAt(waitingLabel_, {centre.x, 405}, kWaitingLabelZ);

    table_ = addChildAt(MyTableView::create(this, {1030, 580}), {centre.x / 2 - 100, centre.y - 300}, kListZ);
    table_->SetIMYTableViewEvent(this);
    table_->setDelegate(this);
    // Hidden until a list has ended, so that the waiting text stands alone.
    table_->setVisible(false);
}

void SRMJZhanjiLayer::onMenuClose() {
    routes::openHall(false, false);
}

// The room service

void SRMJZhanjiLayer::PostRefreshAllZhanjiCreateInfo() {
    ask(CMD_Jiumo_Query_Zhanji_List{});
}

void SRMJZhanjiLayer::OnTCPCloseEvent() {
    // After a complete list the text is either hidden or says that there are no records, and a
    // lost link must not replace that. The flag stays set while a list is being sent again.
    if (!listComplete_) waitingLabel_->setText("服务器连接失败,请稍后再试");
}

void SRMJZhanjiLayer::OnMJJiumu_Game_Service(const NetWorkEventData& event) {
    static constexpr PacketRoute<Self> kRoutes[] = {
        route<&Self::onListBegin>(CMD_Jiumo_Zhanji_List_Begin::kCommand),
        route<&Self::onRoom>(),
        route<&Self::onListEnd>(CMD_Jiumo_Zhanji_List_End::kCommand),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void SRMJZhanjiLayer::onListEnd() {
    listComplete_ = true;
    RefrshShowJifenChangData();
}

void SRMJZhanjiLayer::RefrshShowJifenChangData() {
    // Table and text are opposites: one of them is visible, according to whether there are rooms.
    table_->setVisible(!rooms_.empty());
    waitingLayer_->setVisible(rooms_.empty());
    // The label may still speak of the running query or of a failed connection.
    if (rooms_.empty()) waitingLabel_->setText("暂时没有战绩数据,快去和好友一起玩吧");
    table_->reloadData();
}

// The list

const PastRoom* SRMJZhanjiLayer::FindInfoByIdx(int index) const {
    // The pointer leads into the vector and holds until a room is added or the list is cleared, so
    // use it at once and do not keep it.
    return index >= 0 && index < std::ssize(rooms_) ? &rooms_[index] : nullptr;
}

void SRMJZhanjiLayer::tableHallCellAtIndex(TableCell& cell, int index) const {
    Sprite* card = cell.addChild(make<Sprite>("record/ui_record_floor_2.png"), kCardZ, kCardTag);
    card->setPosition(card->size().middle() + Vec2{0, 5});
    const auto addText = [&](Label* label, float column, float y, int tag = kNoTag) {
        // Columns are eighths of the card: on a card 800 wide, column 3.5 lies at 800 * 3.5 / 8 -
        // 5 = 345.
        cell.addChildAt(label, {card->size().width * column / 8 - 5, y}, kTextZ, tag);
    };
    addText(make<Label>("用户名：", 32), kCaptionColumn, kNamesY);
    addText(make<Label>("积    分：", 32), kCaptionColumn, kPointsY);

    const PastRoom* room = FindInfoByIdx(index);
    // A row without a room keeps its card and the two captions.
    if (!room) return;
    addHeading(cell, *room, index + 1);
    // Name and points come from the same entry, so no lookup by user id is needed here. The second
    // player gets column 3.5 and the tags 6 and 10.
    for (int i = 0; const PastRoom::Player& player : room->players()) {
        addText(columnLabel(player.NickName.str(), 32, kWhite), kPlayerColumns[i], kNamesY, kFirstNameTag + i);
        addText(make<Label>(std::to_string(player.JifenChange), 32, kWhite), kPlayerColumns[i], kPointsY,
                kFirstPointsTag + i);
        ++i;
    }
}

// Opening the hands is left to MyTableCellTouched; doing it here too could lay two layers over the
// list for one tap.
void SRMJZhanjiLayer::cellTouched(TableCell& cell) {
    logTap(cell);
}

void SRMJZhanjiLayer::MyTableCellTouched(TableView&, TableCell& cell, Vec2) {
    logTap(cell);
    // The new layer keeps its own copy of the room, so it outlasts a list that is cleared and sent
    // again.
    if (const PastRoom* room = FindInfoByIdx(cell.index())) addChild(SRMJZhanjiCellLayer::create(*room), kHandsZ);
}

void SRMJZhanjiLayer::OnTouch_PT_Log(const std::string& text, Vec2 point) {
    ShowTipTextDlgAuto2(*this, text, point, 5, 40);
}
