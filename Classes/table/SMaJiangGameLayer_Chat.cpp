// Chat and voice messages at the table.

#include "engine/Engine.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableLayering.h"

using namespace engine;

void SMaJiangGameLayer::startChatAndVoice() {
    auto* talkButton = make<Button>("coustom/img_talk.png");
    pRootNode->addChildAt(talkButton, {300, 300}, 1000, table_tag::kTalkButton)->setVisible(false);
    // TODO(wire): talkButton->onHold starts and stops the local talk recording
    // TODO(wire): add VoiceInputLayer at z 4; nVoiceCheckSec = now; RegAndroidVidoEventLisnter; EnsureConnectFindServer
}

void SMaJiangGameLayer::stopVoiceEvents() {
    // TODO(wire): unregister from VideoInputManger (called on leaving, and again on destruction)
}

void SMaJiangGameLayer::pumpVoiceEvents() {
    // TODO(wire): VideoInputManger::NetEventMsgLoop
}

void SMaJiangGameLayer::checkVoiceService() {
    // TODO(wire): while the voice service is not logged in, reconnect it when nVoiceCheckSec is 0 or over 10 s ago
}

bool SMaJiangGameLayer::isVoiceMuted() const {
    return false;  // TODO(wire): the muted flag of VoiceInputSendNetManager
}

void SMaJiangGameLayer::On_Jingying_Guangbi_YuYin(int /*muted*/) {
    // TODO(wire): set the muted flag of VoiceInputSendNetManager
}

void SMaJiangGameLayer::OnMenuChat() {
    // TODO(wire): addPopUp a ZJHGameChatMsgInputLayer at z 300
}

void SMaJiangGameLayer::OnGameServerResponseChatData(uint32_t, int, int, const std::string&) {
    // TODO(wire): show the bubble or emoticon
}
