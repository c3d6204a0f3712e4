/*
 * Shows a vote on dissolving the room, with the request, a countdown, one line for each other
 * player and two answer buttons. After build has made the nodes, SetNewChairIdTongyiMap replaces
 * the answers and redraws the lines, while a timer rewrites the seconds left. A click only informs
 * the listener and puts up a spinner. Whether the buttons show depends on the own chair's entry in
 * the answer map, not on the click.
 */
#include "room/dialogs/ShenqingJiesan_Room_Self_Layer.h"

#include "account/DevuvMJManager.h"
#include "app/VisibleRect.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "room/DialogParts.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;

namespace {

constexpr int kTextZ = 99;
constexpr int kTextTag = 2;
constexpr float kTextWidth = 600;
constexpr int kSpinnerSeconds = 2;

}  // namespace

ShenqingJiesan_Room_Self_Layer* ShenqingJiesan_Room_Self_Layer::create(
    const std::map<int, std::string>& nicknames, int ownChair, const std::map<int, int>& answers, int askerUserId,
    const std::string& askerNickname, int totalSeconds, int secondsLeft, int askerChair) {
    auto* dialog = make<ShenqingJiesan_Room_Self_Layer>();
    dialog->m_ChairNickNameMap = nicknames;
    dialog->m_SelfChairID = ownChair;
    dialog->m_ChairTongyiMap = answers;
    dialog->m_ShenqingUserID = askerUserId;
    dialog->m_ShenqingChairID = askerChair;
    dialog->m_TotalSeconds = totalSeconds;
    dialog->m_LeftSeconds = secondsLeft;
    dialog->m_CreateTimeSec = ZJHGLobalData::GetTickCountSec();
    // Comes after the fields are set, because build formats m_TotalSeconds and draws the first
    // lines from both maps.
    dialog->build(askerNickname);
    return dialog;
}

void ShenqingJiesan_Room_Self_Layer::build(const std::string& askerNickname) {
    setKeysEnabled(false);
    Node* layout = addDimmedLayout("tips_2.csb", 128);
    m_LeftTimeText = layout->require<Label>("Text_left_time");
    m_AgreeBtn = layout->require<Button>("Button_agree");
    m_RefuseBtn = layout->require<Button>("Button_refuse");
    m_AgreeBtn->onClick([this] { OnMenuTongyiJiesan(); });
    m_RefuseBtn->onClick([this] { OnMenuRefuse(); });
    m_TipLineLayer = addChild(make<Node>(), 10);

    // Integer division gives whole minutes: 300 seconds read as 5, and 90 seconds as 1.
    const std::string request =
        format("玩家[%s]申请解散房间,请等待其他玩家选择是否同意(超过%d分钟没有选择,则默认为同意)",
               askerNickname.c_str(), m_TotalSeconds / 60);
    Label* label = addChildAt(make<Label>(request, 30), {VisibleRect::center().x, 530}, kTextZ, kTextTag);
    label->setBox({kTextWidth, 200});
    label->setAlignment(Align::Left, VerticalAlign::Center);
    label->setAnchor({0.5, 1});

    // Needs the two buttons and m_TipLineLayer, so it runs after they are made.
    RefreshShowTTfMap();
    schedule("countdown", 0.5, [this] { SetTimerProgress(); });
}

void ShenqingJiesan_Room_Self_Layer::SetNewChairIdTongyiMap(const std::map<int, int>& answers) {
    m_ChairTongyiMap = answers;
    RefreshShowTTfMap();
}

void ShenqingJiesan_Room_Self_Layer::RefreshShowTTfMap() {
    // Zero means no answer yet, so both buttons go as soon as the own entry is non-zero.
    const bool undecided = valueOrEmpty(m_ChairTongyiMap, m_SelfChairID) == 0;
    m_AgreeBtn->setVisible(undecided);
    m_RefuseBtn->setVisible(undecided);

    // The lines are rebuilt from the top each time. The own chair is skipped before y moves, so it
    // leaves no gap: with own chair 1 among chairs 0 to 3, chairs 0, 2 and 3 get y 350, 320 and
    // 290.
    m_TipLineLayer->removeAllChildren();
    float y = 350;
    for (const auto& [chair, nickname] : m_ChairNickNameMap) {
        if (chair == m_SelfChairID) continue;
        // Shrunk to the request's width: the longest nicknames would otherwise run off the panel.
        Label* line = shrunkToFit(leftLabel(answerText(chair, nickname), 30), kTextWidth);
        m_TipLineLayer->addChildAt(line, {350, y}, kTextZ, kTextTag);
        y -= 30;
    }
}

std::string ShenqingJiesan_Room_Self_Layer::answerText(int chair, const std::string& nickname) const {
    // Tested first, so even the asker reads as waiting while the entry is 0. With
    // m_ShenqingChairID at -1 no chair from 0 upwards matches, and each non-zero answer reads as
    // agreed.
    if (valueOrEmpty(m_ChairTongyiMap, chair) == 0) return format("[%s]等待选择", nickname.c_str());
    if (chair == m_ShenqingChairID) return format("[%s]发起解散请求", nickname.c_str());
    return format("[%s]已同意解散", nickname.c_str());
}

void ShenqingJiesan_Room_Self_Layer::SetTimerProgress() {
    // Worked out from the creation time instead of counted down, so late ticks do not add up. With
    // 120 seconds left at creation and 45 gone since, it shows 75; after the end it stays at 0.
    const int64_t left = m_LeftSeconds - (ZJHGLobalData::GetTickCountSec() - m_CreateTimeSec);
    m_LeftTimeText->setText(std::to_string(std::max<int64_t>(left, 0)));
}

void ShenqingJiesan_Room_Self_Layer::OnMenuTongyiJiesan() {
    if (m_Lisnter) m_Lisnter->OnSelf_Tongyi_Jiesan_Room();
    awaitAnswer();
}

void ShenqingJiesan_Room_Self_Layer::OnMenuRefuse() {
    if (m_Lisnter) m_Lisnter->OnSelf_Refuse_Jiesan_Room();
    awaitAnswer();
}

// Both buttons end here. The answer map is left alone, so the buttons stay until a new map brings
// a non-zero entry for the own chair.
void ShenqingJiesan_Room_Self_Layer::awaitAnswer() {
    DevuvMJManager::GetInstance()->EnsureConnectFindServer();
    addChild(ZJHCommonLoadingDlg::node(2, kSpinnerSeconds), 50);
}
