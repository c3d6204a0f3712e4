/*
 * Shows the hands of one room as a striped table under a header of player names. The constructor
 * builds the widgets, starts listening and asks for the hands, then lays a spinner over the list.
 * The answer empties the hand list, adds a hand for each packet and at its end reloads the table
 * and removes the spinner. Header and rows both place a player by his position in the room's
 * record, so that points stand under the right name whatever chair he had in a hand.
 */
#include "lobby/records/SRMJZhanjiCellLayer.h"

#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "lobby/records/HistoryTexts.h"
#include "lobby/replay/HuifangMJPlayResultLayer.h"
#include "net/PacketRoutes.h"
#include "room/DialogParts.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;

namespace {

using Self = SRMJZhanjiCellLayer;

enum LayerZ { kBackdropZ = 0, kFrameZ = 1, kHeaderZ = 3, kListZ = 10, kSpinnerZ = 30 };
// Points take the tags 4 to 7, one for each column, which leaves the icon's 9 clear of them.
enum RowTag { kStripeTag = 1, kNumberTag, kTimeTag, kFirstPointsTag, kReplayIconTag = 9 };
constexpr int kRowPartZ = 1;

// Missing hands are made up with plain stripes: 7 rows of 60 fill 420 of the table's 440.
constexpr int kFewestRows = 7;
constexpr float kFontSize = 30;
constexpr Color kHeaderColor{118, 57, 7}, kRowColor{113, 84, 6};
constexpr Color kEvenStripe{170, 219, 255}, kOddStripe{202, 235, 255};

constexpr float kHeaderY = 565;
// Measured in the layer, while the points are measured within the row, so moving the table means
// shifting one of the two lists.
constexpr float kNameX[history::kMaxPlayers] = {470, 630, 810, 980};
/// Within a row.
constexpr float kPointsX[history::kMaxPlayers] = {425, 584, 760, 925};

}  // namespace

SRMJZhanjiCellLayer* SRMJZhanjiCellLayer::create(const PastRoom& room) {
    return make<SRMJZhanjiCellLayer>(room);
}

SRMJZhanjiCellLayer::SRMJZhanjiCellLayer(const PastRoom& room) : room_(room) {
    initLayer();
    connect();
    PostRefreshPer_Ju_Zhanji_Detail_Info();
    addChild(ZJHCommonLoadingDlg::node(), kSpinnerZ, ZJHCommonLoadingDlg::kTag);
}

void SRMJZhanjiCellLayer::initLayer() {
    addBackdrop();
    addHeader();

    Button* share = imageButton("imges/majinag/replay/ui_zhanji_5.png", "", [this] { onMenuShare(); });
    addChildAt(share, {1150, 575}, kHeaderZ)->setScale(1.5);

    table_ = addChildAt(MyTableView::create(this, {1172, 440}), VisibleRect::center() - Vec2{586, 285}, kListZ);
    table_->SetIMYTableViewEvent(this);
    // No hand has come yet, so this draws the bare stripes.
    table_->reloadData();

    Button* back = imageButton("imges/majinag/replay/ui_cj_back_1.png", "", [this] { onMenuClose(); });
    addChildAt(back, VisibleRect::leftTop() + Vec2{80, -(back->size().height / 2 + 15)}, kBackdropZ);
}

void SRMJZhanjiCellLayer::addBackdrop() {
    addChildAt(make<Sprite>("dating/dt_bg.png"), VisibleRect::center(), kBackdropZ);
    Sprite* panel = addChildAt(make<Sprite>("dating/ui_bg_cj_2.png"), VisibleRect::top(), kBackdropZ);
    panel->setAnchor({0.5, 1});
    Sprite* title = panel->addChildAt(make<Sprite>("dating/ui_title_zhanji_1.png"), {panel->size().width / 2, 6}, 1);
    title->setAnchor({0.5, 0});
    addChildAt(make<Sprite>("dating/ui_zhanji_1.png"), VisibleRect::center() - Vec2{0, 40}, kFrameZ);
}

void SRMJZhanjiCellLayer::addHeader() {
    addChildAt(leftLabel(roomNumberText(room_), 24), {92, 600}, kHeaderZ)->setColor(kHeaderColor);
    addChildAt(make<Label>("序号", kFontSize, kHeaderColor), {120, kHeaderY}, kHeaderZ);
    addChildAt(make<Label>("对战时间", kFontSize, kHeaderColor), {285, kHeaderY}, kHeaderZ);

    std::map<uint32_t, std::string> names;
    // Names are found by user id; if an id stood twice in the record, both columns would show the
    // later name.
    for (const PastRoom::Player& player : room_.players()) names[player.UserId] = player.NickName.str();
    for (int column = 0; const PastRoom::Player& player : room_.players()) {
        addChildAt(columnLabel(names[player.UserId], kFontSize, kHeaderColor), {kNameX[column++], kHeaderY}, kHeaderZ);
    }
}

void SRMJZhanjiCellLayer::onMenuShare() {
    ShareScreenToFriend();
}

void SRMJZhanjiCellLayer::RemoveLoadingDlg() {
    removeChildByTag(ZJHCommonLoadingDlg::kTag);
}

// The room service

void SRMJZhanjiCellLayer::PostRefreshPer_Ju_Zhanji_Detail_Info() {
    // A refusal needs no handling here, since OnTCPLinkEvent sends the query again.
    ask(CMD_Jiumo_Query_PerJu_List{.ChangId = room_.ChangId});
}

// No answer can end the spinner now, so it goes at once. A new link repeats the query without
// bringing it back, and hands already received stay.
void SRMJZhanjiCellLayer::OnTCPCloseEvent() {
    RemoveLoadingDlg();
    ShowTipTextDlgAuto2("服务器连接失败!", VisibleRect::center(), 1.5, 40);
}

void SRMJZhanjiCellLayer::OnMJJiumu_Game_Service(const NetWorkEventData& event) {
    // The begin and end handlers take no packet, so their commands are named; the parameter type
    // of onHand carries its own.
    static constexpr PacketRoute<Self> kRoutes[] = {
        route<&Self::onListBegin>(CMD_Jiumo_PerJu_List_Begin::kCommand),
        route<&Self::onHand>(),
        route<&Self::onListEnd>(CMD_Jiumo_PerJu_List_End::kCommand),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void SRMJZhanjiCellLayer::onListEnd() {
    table_->reloadData();
    RemoveLoadingDlg();
}

// The list

const PastHand* SRMJZhanjiCellLayer::GetPerJu_Play_ResultData(int index) const {
    return index >= 0 && index < std::ssize(hands_) ? &hands_[index] : nullptr;
}

int SRMJZhanjiCellLayer::GetShowUserId_ChairId(uint32_t userId) const {
    // The position found is also the index into kNameX and kPointsX. With players 11, 22 and 33 in
    // the room, 22 gives 1 and 44 gives -1.
    const auto players = room_.players();
    const auto found = std::ranges::find(players, userId, &PastRoom::Player::UserId);
    return found == players.end() ? -1 : found - players.begin();
}

int SRMJZhanjiCellLayer::cellCount() const {
    // 3 hands give 7 rows, 9 hands give 9.
    return std::max<int>(hands_.size(), kFewestRows);
}

void SRMJZhanjiCellLayer::tableHallCellAtIndex(TableCell& cell, int index) const {
    const Size size = cellSize();
    cell.addChild(make<ColorLayer>(index % 2 ? kOddStripe : kEvenStripe, size), kRowPartZ, kStripeTag);
    const PastHand* hand = GetPerJu_Play_ResultData(index);
    // A filler row keeps just its stripe; having no icon, it does not react to taps either.
    if (!hand) return;

    const auto add = [&](Node* part, float x, int tag) { cell.addChildAt(part, {x, size.height / 2}, kRowPartZ, tag); };
    add(make<Label>(std::to_string(index + 1), kFontSize, kRowColor), 50, kNumberTag);
    add(make<Label>(momentText(hand->played), kFontSize, kRowColor), 225, kTimeTag);
    add(make<Sprite>("imges/majinag/replay/ui_zhanji_6.png"), size.width - 60, kReplayIconTag);

    // Shuying goes by chair but the columns by the room's record. If chair 0 was held by the
    // room's second player, Shuying[0] is filed under column 1 and drawn at x 584 with tag 5.
    std::map<int, int> pointsByColumn;
    for (int chair = 0; uint32_t userId : hand->userIds()) {
        pointsByColumn[GetShowUserId_ChairId(userId)] = hand->Shuying[chair++];
    }
    for (const auto& [column, points] : pointsByColumn) {
        // Strangers to the room end up under -1, which would read before the start of kPointsX.
        if (column < 0) continue;
        add(make<Label>(std::to_string(points), kFontSize, kRowColor), kPointsX[column], kFirstPointsTag + column);
    }
}

void SRMJZhanjiCellLayer::MyTableCellTouched(TableView&, TableCell& cell, Vec2 point) {
    const PastHand* hand = GetPerJu_Play_ResultData(cell.index());
    const Node* icon = cell.childByTag(kReplayIconTag);
    // The replay opens from the icon alone; a tap elsewhere in the row does nothing.
    if (!hand || !icon || !icon->boundsInParent().contains(point)) return;
    Director::instance().pushScene(HuifangMJPlayResultLayer::scence(room_, *hand));
}
