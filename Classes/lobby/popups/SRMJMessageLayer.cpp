/*
 * Fills both panels once, in the constructor, and from then on switches tabs by showing one panel
 * and hiding the other. The newest announcement is drawn as text or as a web page according to its
 * kind. When there is none to show, a notice takes its place.
 */
#include "lobby/popups/SRMJMessageLayer.h"

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "engine/ui/WebView.h"
#include "lobby/NetworkPump.h"

using namespace engine;

namespace {

constexpr Color kInk{139, 89, 10};
constexpr int kTextZ = 4;
constexpr int kWebViewZ = 8;

void addText(Node& panel, const GongGaoXini& announcement) {
    Label* content = panel.addChildAt(make<Label>(announcement.content, 34, kInk), {640, 440}, kTextZ);
    content->setBox({1000, 600});
    content->setAlignment(Align::Center);
    // Anchored by its top edge, the box hangs down from y 440, so long content grows away from the
    // title at y 500.
    content->setAnchor({0.5, 1});
    Label* title = panel.addChildAt(make<Label>(announcement.title, 50, kInk), {640, 500}, kTextZ);
    // A title of 31 wide letters would run off the panel, out to both edges of the screen.
    title->setMaxWidth(1000);
}

}  // namespace

SRMJMessageLayer* SRMJMessageLayer::create() {
    return make<SRMJMessageLayer>();
}

SRMJMessageLayer::SRMJMessageLayer() {
    Node* layout = initLayer("xiaoxi.csb", "xioaxi_fanhui");
    messagesTab_ = layout->require<Button>("xiaoxi_anniu");
    contactTab_ = layout->require<Button>("xiaoxi_lianxiwowen");
    messagesTab_->onClick([this] { onMenuXiaoxi(); });
    contactTab_->onClick([this] { onMenuContactUs(); });
    messagePanel_ = layout->require("mesagelayer");
    contactPanel_ = layout->require("contactlayer");
    contactPanel_->require<Label>("Text_2")->setText(ZJHGLobalData::GetShowMessContent());
    // Must follow the lookups above, since it uses all four pointers and they have no initial
    // value.
    ShowActiveTab(kMessages);

    listen();
    schedulePump(*this, CNetWorkOpUtils::kPumpInterval);
    messagePanel_->require<Label>("Text_1")->setText(showNewestAnnouncement() ? "" : "暂无消息");
}

void SRMJMessageLayer::ShowActiveTab(Tab tab) {
    // The open tab's own button is disabled, so only the other one can be pressed.
    messagesTab_->setEnabled(tab != kMessages);
    contactTab_->setEnabled(tab != kContact);
    messagePanel_->setVisible(tab == kMessages);
    contactPanel_->setVisible(tab == kContact);
}

// False covers both no announcement and a kind that is not handled here, and the constructor then
// shows the notice in Text_1.
bool SRMJMessageLayer::showNewestAnnouncement() {
    const GongGaoXini* newest = ZJHUserInfoLogicManager::GetInstance()->GetLastIDGongGao();
    if (!newest) return false;
    switch (newest->kind) {
        case GongGaoXini::kText:
        case GongGaoXini::kOtherText: addText(*messagePanel_, *newest); return true;
        case GongGaoXini::kWebPage:
            // For this kind the content is the address to load, not text to print.
            messagePanel_->addChildAt(make<WebView>(Size{1000, 400}), {640, 320}, kWebViewZ)->loadUrl(newest->content);
            return true;
        default: return false;
    }
}
