/*
 * Shows three contact lines, filled first from the settings and then from the hall server's
 * answer. The constructor draws the stored accounts and sends the query, which goes out again on a
 * link event. An answer is written to the settings and the lines are redrawn from there, so the
 * next opening starts with the accounts last received.
 */
#include "lobby/unused/MJFangKaLayer.h"

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "engine/platform/Settings.h"
#include "lobby/LobbyPlayer.h"
#include "lobby/LobbyRecords.h"
#include "lobby/NetworkPump.h"
#include "room/DialogParts.h"

using namespace engine;

namespace {

struct Contact {
    const char* key;
    const char* pattern;
};

constexpr Contact kContacts[] = {{"kf_wx1", "房卡问题咨询: %s【微信号】"},
                                 {"kf_wx2", "代理招募:  %s【微信号】"},
                                 {"kf_wx3", "投诉举报: %s【微信号】"}};
constexpr int kLineZ = 6;

}  // namespace

MJFangKaLayer* MJFangKaLayer::create() {
    return make<MJFangKaLayer>();
}

MJFangKaLayer::MJFangKaLayer() {
    Node* layout = initLayer("shop.csb");
    // lines_ gets one label per contact in the same order; later code uses one index for both, and
    // for the accounts in the answer.
    for (int i = 0; i < std::ssize(kContacts); ++i) {
        lines_.push_back(
            layout->addChildAt(leftLabel("", 30), layout->size().middle() + Vec2{-240, 10 - 50 * i}, kLineZ));
        lines_.back()->setColor({250, 232, 168});
    }
    showStoredAccounts();
    schedulePump(*this, CNetWorkOpUtils::kPumpInterval);
    listen();
    PostGetFangkaDailiInfo();
}

void MJFangKaLayer::showStoredAccounts() {
    for (size_t i = 0; i < lines_.size(); ++i) {
        lines_[i]->setText(format(kContacts[i].pattern, settings::getString(kContacts[i].key).c_str()));
    }
}

void MJFangKaLayer::PostGetFangkaDailiInfo() {
    ZJHUserInfoLogicManager::GetInstance()->send(CMD_MainHall_QueryAgentInfo{
        .channelId = ZJHGLobalData::GetInstace()->GetGameQudaoID(), .userId = lobbyPlayer().getUserID()});
}

void MJFangKaLayer::OnTCPReadEvent(const NetWorkEventData& event) {
    if (event.command() != CMD_MainHall_AgentInfo::kCommand) return;
    const auto agents = readRecord<CMD_MainHall_AgentInfo>(event.payload());
    // An answer that cannot be read leaves the stored accounts and the lines as they are.
    if (!agents) return;
    for (size_t i = 0; i < lines_.size(); ++i) settings::setString(kContacts[i].key, agents->accounts[i].str());
    showStoredAccounts();
}
