/*
 * Draws the rule and multiplier lines of a room over a dimmed background, taken either from the
 * caller's lists or from a reply of the game. SetMJGuizeList_AndPost decides which: complete lists
 * are drawn at once, otherwise a query goes out and the reply comes back through OnNetWorkEvent as
 * a start, detail lines and an end. A timer pumps the network events while the pop-up is open. The
 * handlers share bGuizeComplete, and as long as it is true they ignore reply packets.
 */
#include "room/dialogs/SRMJHelpLayer.h"

#include "engine/Engine.h"
#include "mahjong/records/GamePlayRecords.h"
#include "net/CNetWorkOpUtils.h"
#include "net/PacketRoutes.h"
#include "room/DialogParts.h"
#include "room/RoomServiceRecords.h"

using namespace engine;

namespace {

using Line = CMD_MJ_GAME_Guize_Beishu_Tip_Detail;

constexpr int kColumns = 3;
constexpr Size kLineSpace{180, 36};

void addLines(Node& parent, const std::vector<std::string>& lines, float top) {
    // Fills rows from left to right. With three columns, index 4 lands in column 1 of row 1, at x
    // 410 + 180 = 590 and y top - 36. An empty list adds nothing.
    for (int index = 0; index < std::ssize(lines); ++index) {
        // Shrunk to its column, or a long line would run into the next one.
        parent.addChildAt(shrunkToFit(leftLabel(lines[index], 25), kLineSpace.width - 6),
                          {410 + kLineSpace.width * (index % kColumns), top - kLineSpace.height * (index / kColumns)});
    }
}

}  // namespace

SRMJHelpLayer* SRMJHelpLayer::create(int connectionId) {
    return make<SRMJHelpLayer>(connectionId);
}

SRMJHelpLayer::SRMJHelpLayer(int connectionId) : nGameServiceID(connectionId) {
    initLayer();
    schedule("pump", CNetWorkOpUtils::kPumpInterval, &NetEventPool);
    CNetWorkOpUtils::GetInstance()->RegeistNetWorkEventSink(this);
}

void SRMJHelpLayer::initLayer() {
    addChild(make<ColorLayer>(Color{0, 0, 0, 200}));
    pRootNode = addChild(loadLayout("gamehelp.csb"), 4);
    pRootNode->require<Button>("exit_button")->onClick([this] { onMenuClose(); });
    pTextBeishuTitle = pRootNode->require("Text_3");
    lines_ = addChild(make<Node>(), 10);
}

void SRMJHelpLayer::SetMJGuizeList_AndPost(bool complete, const std::vector<std::string>& rules,
                                           const std::vector<std::string>& multipliers) {
    // Stored before the query goes out, because the packet handlers drop the reply while this is
    // true.
    bGuizeComplete = complete;
    if (!complete) return CheckPostRefreshGuizeData();
    listGuize = rules;
    listBeishu = multipliers;
    RefreshWanfaList();
}

void SRMJHelpLayer::CheckPostRefreshGuizeData() {
    CNetWorkOpUtils::GetInstance()->SendData(nGameServiceID, CMD_MJ_Client_Query_Guize::kCommand);
}

void SRMJHelpLayer::NetEventPool() {
    CNetWorkOpUtils::GetInstance()->NetEventPoolMsg();
}

int SRMJHelpLayer::OnNetWorkEvent(const NetWorkEventData& event) {
    // Returns 0 for another connection's event and 1 for its own, even when the type is not a read
    // and nothing is done with it.
    if (event.nServiceID != nGameServiceID) return 0;
    if (event.nEventType == TCP_EVENT_READ) OnTCPReadEvent(event);
    return 1;
}

void SRMJHelpLayer::OnTCPReadEvent(const NetWorkEventData& event) {
    static constexpr PacketRoute<SRMJHelpLayer> kRoutes[] = {
        route<&SRMJHelpLayer::On_Room_Guize_Beishu_Tip_Info_Start>(CMD_MJ_GAME_Guize_Beishu_Tip_Start::kCommand),
        route<&SRMJHelpLayer::On_Room_Guize_Beishu_Tip_Info_Detail>(Line::kCommand),
        route<&SRMJHelpLayer::On_Room_Guize_Beishu_Tip_Info_End>(CMD_MJ_GAME_Guize_Beishu_Tip_End::kCommand),
    };
    dispatchPacket(*this, kRoutes, event.command(), event.payload());
}

void SRMJHelpLayer::On_Room_Guize_Beishu_Tip_Info_Start() {
    if (bGuizeComplete) return;
    // Drops what an unfinished answer has left, so that two starts before an end do not mix their
    // lines.
    listGuize.clear();
    listBeishu.clear();
}

void SRMJHelpLayer::On_Room_Guize_Beishu_Tip_Info_Detail(ByteView payload) {
    // Lines of a second answer, to a pop-up opened again before the first came, would show every line twice.
    if (bGuizeComplete) return;
    // A payload that cannot be read adds no line. Every key other than kRuleLine counts as a
    // multiplier.
    const auto line = RuleLine::read(payload);
    if (line) (line->key == Line::kRuleLine ? listGuize : listBeishu).push_back(line->text);
}

void SRMJHelpLayer::On_Room_Guize_Beishu_Tip_Info_End() {
    if (bGuizeComplete) return;
    bGuizeComplete = true;
    RefreshWanfaList();
}

// Adds labels without removing earlier ones, so the end handler sets bGuizeComplete to keep a
// second answer from drawing again. Four rows of rules fit above the multipliers: the fourth lies
// at 446 - 3 * 36 = 338, and the multipliers start at 300.
void SRMJHelpLayer::RefreshWanfaList() {
    addLines(*lines_, listGuize, 446);
    addLines(*lines_, listBeishu, 300);
    pTextBeishuTitle->setVisible(!listBeishu.empty());
}
