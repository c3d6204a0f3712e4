#include "lobby/popups/MJFankuiLayer.h"

#include "account/hall/ZJHUserInfoLogicManager.h"
#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "lobby/LobbyRecords.h"
#include "lobby/NetworkPump.h"
#include "room/DialogParts.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;

namespace {

constexpr int kSpinnerZ = 50;
constexpr int kSpinnerTag = 120;
constexpr char kFont[] = "Arail";
constexpr char kExplanation[] =
    "游戏过程中如果您遇到问题，请反馈给我们，也可以提出您对本游戏的其他宝贵建议，我们将竭诚为您服务，精彩游戏你们共建。"
    "祝您游戏愉快！";

bool sendFeedback(const std::string& text) {
    CMD_MainHall_Feedback feedback;
    // Whole characters and a NUL: a text cut at byte 100 would reach the server unended and possibly not UTF-8.
    feedback.text.assign(text, CMD_MainHall_Feedback::kLongestText);
    feedback.length = static_cast<int32_t>(feedback.text.str().size() + 1);
    const ByteView used = bytesOf(feedback).first(sizeof feedback.length + feedback.length);
    return ZJHUserInfoLogicManager::GetInstance()->send(CMD_MainHall_Feedback::kCommand, used);
}

}  // namespace

MJFankuiLayer* MJFankuiLayer::create() {
    return make<MJFankuiLayer>();
}

MJFankuiLayer::MJFankuiLayer() {
    addForm(*initLayer("feedback.csb"));
    InitMainHallServerTCPNetWork();
}

void MJFankuiLayer::addForm(Node& layout) {
    const Vec2 middle = layout.size().middle();
    layout.addChildAt(make<NineSlice>("chat/mj_chat_floor_1.png", Size{720, 185}), middle + Vec2{0, -73});

    input_ = CursorTextField::textFieldWithPlaceHolder(this, "请提出您宝贵的意见,我们一定及时改进", kFont, 25);
    input_->setInputWidth(1000);
    input_->setBox({685, 170});
    input_->setInputMaxLength(700);
    input_->setInputMaxBytes(CMD_MainHall_Feedback::kLongestText);
    input_->setAnchor(kAnchorMiddle);
    layout.addChildAt(input_, middle + Vec2{5, -88}, 1);

    layout.addChildAt(imageButton("chat/btn_seng_1.png", "", [this] { onFeedBack(); }), middle + Vec2{0, -204});
    layout.addChildAt(make<Label>(kExplanation, 24, Color{221, 190, 151}, kFont), middle + Vec2{10, 70})
        ->setBox({710, 260});
}

void MJFankuiLayer::InitMainHallServerTCPNetWork() {
    listen();
    schedulePump(*this);
}

void MJFankuiLayer::onFeedBack() {
    const std::string& text = input_->getInputText();
    if (text.empty()) return ShowTipTextDlgAuto2("请输入您宝贵的意见!", VisibleRect::center(), 1.5, 24);
    // Nothing goes out on a link that is down, and a spinner would wait for ever: say so, and link for the next try.
    if (ZJHUserInfoLogicManager::GetInstance()->isLinkUp() && sendFeedback(text)) {
        addChild(ZJHCommonLoadingDlg::node(), kSpinnerZ, kSpinnerTag);
    } else {
        onCommitSuggestion(false);
        ZJHUserInfoLogicManager::GetInstance()->EnsureConnectFindMainHallServer();
    }
}

void MJFankuiLayer::OnTCPReadEvent(const NetWorkEventData& event) {
    if (event.command() == CMD_MainHall_Feedback_Success::kCommand) onCommitSuggestion(true);
    // A refusal is told as one: reporting it as sent would leave the player believing the report arrived.
    if (event.command() == CMD_MainHall_Feedback_Failure::kCommand) onCommitSuggestion(false);
}

void MJFankuiLayer::OnTCPCloseEvent() {
    // The answer cannot come any more, so the spinner would stay for ever over the player's text.
    if (childByTag(kSpinnerTag) && !isScheduled("close")) onCommitSuggestion(false);
}

void MJFankuiLayer::onCommitSuggestion(bool ok) {
    if (ok) {
        ShowTipTextDlgAuto2("您的意见已经成功提交!", VisibleRect::center(), 1, 32);
        scheduleOnce("close", 1, [this] { onScheduleClose(); });
    } else {
        removeChildByTag(kSpinnerTag);
        ShowTipTextDlgAuto2("提交失败,请稍后再试!", VisibleRect::center(), 1.5, 32);
    }
}
