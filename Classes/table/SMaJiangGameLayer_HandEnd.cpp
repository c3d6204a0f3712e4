// From the end of a hand to the next hand, the settlement or the hall.

#include "app/BackGroundSoundUtils.h"
#include "room/results/ZhuaNiaoLayer.h"
#include "table/CallEffect.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableLayering.h"

using namespace engine;

namespace {

/// Gives the seat the hand that the record reveals, and clears its discards from the table.
void reveal(MJNetChairInfo& seat, const HandOutcome& outcome) {
    std::vector<int> hand;
    std::ranges::copy_if(outcome.hands[seat.GetChairID()], std::back_inserter(hand), [](int tile) { return tile > 0; });
    seat.ResetInHandPukeValueList(hand);
    seat.ClearAllOutsidePuke();
}

int sexOf(const MJNetTableInfo& table, int chair) {
    if (const MJNetChairInfo* seat = table.GetChairInfoById(chair)) return seat->getSex();
    const auto dealtIn = table.m_GamePlayerDataMap.find(chair);
    return dealtIn == table.m_GamePlayerDataMap.end() ? 0 : dealtIn->second.sex;
}

}  // namespace

// ---- The result

/// The call effects are left to paint their words as they come, one a frame, which costs less than the memory that
/// they would take ahead; only the glow that most of them share, and which comes in the same frame, is made ready.
void SMaJiangGameLayer::prepareHandEnd() {
    // The result's big frame first, while little else is held: decoding it takes several times what it keeps.
    SMajiangGameEndMsgDlg::prepare(handEndWarmup_);
    ZhuaNiaoLayer::prepare(handEndWarmup_);
    MJNetChairInfo::prepareRevealedHands(handEndWarmup_);
    CallEffect::prepareGlow(handEndWarmup_);
    const auto* voices = BackGroundSoundUtils::GetInstance();
    for (const int sex : {0, 1}) {
        for (const int call : {BackGroundSoundUtils::kCallWin, BackGroundSoundUtils::kCallSelfDrawnWin}) {
            handEndWarmup_.sound(voices->callSoundPath(sex, call, -1));
        }
    }
}

void SMaJiangGameLayer::On_GAME_End_Normal_Finish(const CMD_MJ_GAME_End_Normal_Finish& record) {
    HandResult result;
    result.birds = pNetTable->m_ZhuaNiaoValueList;
    result.birdHits = pNetTable->m_ZhuaNiaoHitValueMap;
    for (MJNetChairInfo* seat : seats()) {
        const bool won = seat->getUserID() != 0 && std::ranges::count(record.winnerUserIds, seat->getUserID()) > 0;
        if (won) result.winningTiles[seat->GetChairID()] = record.winningTile;
        reveal(*seat, record.outcome);
        // The end cuts short the animation of a meld made just before it, whose last step would have drawn it.
        seat->ReCreateAllInsidePuke(this);
        seat->RegenerateInHandPukeLayer(this, true, won ? record.winningTile : 0);
    }

    const FD_ZhuaNiao_Show_Data birds{result.birds, result.birdHits};
    const ActionPtr prelude = birds.birds.empty() ? act::delay(1.2)
                                                  : act::sequence({
                                                        act::delay(1.5),
                                                        act::call([this, birds] { FD_Show_ZhuaNiao_Animate(birds); }),
                                                        act::delay(4.0),
                                                    });
    runAction(act::sequence({prelude, addResultDialog(record.outcome, std::move(result))}));
    clearHandAids();
}

void SMaJiangGameLayer::On_GAME_End_Liuhu_Exit(const CMD_MJ_GAME_End_Liuhu_Exit& record) {
    for (MJNetChairInfo* seat : seats()) {
        reveal(*seat, record.outcome);
        seat->RecreateAllPukeLayers(this);
    }
    HandResult result;
    result.ending = HandResult::Ending::Drawn;
    runAction(act::sequence({
        call_effects::kDrawnHand.addTo(*this, {640, 300}),
        addResultDialog(record.outcome, std::move(result)),
    }));
    clearHandAids();
}

/// Completes the result from the table, adds its dialog hidden, and returns the step that shows it.
ActionPtr SMaJiangGameLayer::addResultDialog(const HandOutcome& outcome, HandResult result) {
    result.ownChair = pNetTable->GetUserSelfChairIndex();
    result.markedChair = outcome.markedChair;
    result.roomFinished = pNetTable->IsMJGameplayEnough_Count();
    result.summaries = pNetTable->m_SpecialHupaiGangTipMap;
    for (int chair = 0; chair < pNetTable->GetMaxCanSitDownPersonCount(); ++chair) {
        result.scores[chair] = outcome.scores[chair];
    }
    std::map<int, int> sexes, userIds;
    std::map<int, std::string> headImages;
    for (const MJNetChairInfo* seat : seats()) {
        const int chair = seat->GetChairID();
        result.nicknames[chair] = seat->getNickName();
        result.tiles[chair] = seat->Get_Inhand_Per_Chair_All_Shou_Valuex_List();
        sexes[chair] = seat->getSex();
        userIds[chair] = seat->getUserID();
        headImages[chair] = seat->GetHeadImgUrl();
    }

    auto* dialog = addChild(SMajiangGameEndMsgDlg::create(this), table_z::kResult);
    dialog->setVisible(false);
    dialog->setMJNetChairSexMap(sexes, headImages, userIds);
    dialog->InitData(result);
    return act::call([this, held = RefPtr<Node>(dialog)] { FD_Show_End_Msg_Dlg(held); });
}

void SMaJiangGameLayer::clearHandAids() {
    // Else the claim buttons, the turn light and the ready-hand marks of a finished hand stand through the reveal.
    ShowCurrentOpMenu(MenuMode::None);
    RefreshControlChairArrowShow();
    ClearPrevTingPaiLayerInfo();
    mapTuoguanStatus.clear();
    RefreshShowTouguanedStatus();
    pLaiziPuke.reset();
}

void SMaJiangGameLayer::FD_Show_ZhuaNiao_Animate(const FD_ZhuaNiao_Show_Data& data) {
    addChild(ZhuaNiaoLayer::create(), table_z::kBirdReveal)->getZNResult(data.birds, data.hits);
}

void SMaJiangGameLayer::FD_Show_End_Msg_Dlg(Node* dialog) {
    dialog->setVisible(true);
    ChangeCenterFangWeiShow();
    pTextShengdePaishu->setVisible(false);
}

// ---- What follows it. A result may still be open in the next hand, which the server dealt while the link was down.

void SMaJiangGameLayer::OnMJ__Game_End_Msg_Dlg_Exit() {
    ChangeCenterFangWeiShow();
    if (isHandInPlay()) {
        // Else the hand dealt meanwhile would lose its dealer flag, count and pointer. A result that showed only once
        // that hand was back on the table had hidden its count, which the end of the deal would not show again.
        if (!bDealing) pTextShengdePaishu->setVisible(true);
        return;
    }
    pTextShengdePaishu->setVisible(false);
    pZhuangjiaFlag->setVisible(false);
    Hide_Dapai_chupai_Tip_Show();
}

void SMaJiangGameLayer::OnMJ__Game_End_Msg_Dlg_New_Game() {
    readyForNextHand();
    RefreshControlChairArrowShow();
}

void SMaJiangGameLayer::readyForNextHand() {
    if (!pNetTable || isHandInPlay()) return;  // Else it would wipe the hand dealt meanwhile and offer a ready.
    pNetTable->ClearAllData_On_Game_Not_Start();
    compass_.hide();
    ShowCurrentOpMenu(MenuMode::Ready);
    OnMenuItemReady();
}

/// By everybody who has sat at the table, not by the seats, or a player who left after the last hand would be missing.
void SMaJiangGameLayer::OnMJ__Game_End_Msg_Dlg_CheckZJ(bool roomFinished) {
    if (!pNetTable) return;
    std::map<int, SRMJJieSuanLayer::Totals> totals;
    std::map<int, int> sexes;
    for (const auto& [chair, userId] : pNetTable->m_ChairUserIdMap) {
        const auto found = pNetTable->m_ZongChengjiDataMap.find(userId);
        if (found == pNetTable->m_ZongChengjiDataMap.end()) continue;
        totals[chair] = found->second;
        sexes[chair] = sexOf(*pNetTable, chair);
    }
    addChild(SRMJJieSuanLayer::create(this), table_z::kResult)
        ->initData(roomFinished, pNetTable->GetUserSelfChairIndex(), totals, pNetTable->m_ChairNickNameMap, sexes);
}

void SMaJiangGameLayer::OnMJ_JieSuan_Layer_Back_ToMainHall() {
    send(CMD_Jiumo_Leave_Room::kCommand);
    RealLeaveWithText("");
}

void SMaJiangGameLayer::showTimeOffLayer(const std::map<int, MJ_Game_Table_GameEnd_Zhanji_Detail_Info>& results,
                                         int kind) {
    std::map<int, std::string> nicknames;
    for (const MJNetChairInfo* seat : seats()) nicknames[seat->getUserID()] = seat->getNickName();
    auto* list = MJTimeOffLayer::create(this, kind);
    list->copyReadedGameUseridNicknameMapToSelf(nicknames);
    list->copyZJHEndGameMap(results);
    popupModelLayer(list);
}
