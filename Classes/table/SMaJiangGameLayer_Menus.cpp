// The buttons that the player acts with, and which of them the turn calls for.

#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableLayering.h"

using namespace engine;

namespace {

using Table = MJNetTableInfo;

// A std::string rather than a plain literal, so that + in addItem joins it with the names, which
// are C strings.
const std::string kPictureFolder = "youxichang/";
constexpr int kFrameZ = 1;
constexpr int kMenuZ = 5;
constexpr int kClaimY = 200;
constexpr int kRulesTopY = 690, kRulesBelowBackY = 600;
constexpr int kRoomTextX = 100;

/// Right-aligns the items above the hand, closer together when there are many.
void layOutClaims(const std::vector<Node*>& items) {
    const int count = static_cast<int>(items.size());
    const bool few = count <= 3;
    const int gap = few ? 120 : 100;
    // Three items stand at 860, 980 and 1100. From four on the gap is 100 and the right end moves
    // out by 30 for each item: four run from 840 to 1140, five from 770 to 1170.
    int x = (few ? 1100 : 1020 + 30 * count) - gap * (count - 1);
    for (Node* item : items) {
        item->setPosition({x, kClaimY});
        item->setVisible(true);
        x += gap;
    }
}

}  // namespace

// ---- Building

Node* SMaJiangGameLayer::addItem(Node* menu, const char* normal, const char* pressed, Handler handler, Vec2 position,
                                 float scale) {
    auto* item = menu->addChildAt(make<Button>(kPictureFolder + normal, kPictureFolder + pressed), position);
    item->setScale(scale);
    // The handler is a member pointer captured by value, so one lambda serves all the buttons; the
    // scene itself must outlive them.
    item->onClick([this, handler] { (this->*handler)(); });
    return item;
}

// Ready, claim and pair buttons each sit in a menu node inside a layer. ShowCurrentOpMenu switches
// the layers by mode, while the inner nodes hide a button that does not apply, so a button shows
// only when both are visible.
void SMaJiangGameLayer::InitMenus() {
    pReadyLayer = addChild(make<Layer>(), table_z::kReadyButton);
    pReadyMenu = pReadyLayer->addChild(make<Node>(), kMenuZ);
    addItem(pReadyMenu, "btn_ysc_zhunbei_1.png", "btn_ysc_zhunbei_2.png", &SMaJiangGameLayer::OnMenuItemReady,
            {VisibleRect::center().x + 125, 100}, 0.8f);

    initClaimMenu();

    pDaLiangZhangLayer = addChild(make<Layer>(), table_z::kPairButton);
    pDaLiangZhangMenu = pDaLiangZhangLayer->addChild(make<Node>(), kMenuZ);
    addItem(pDaLiangZhangMenu, "btn_ysc_dlz_1.png", "btn_ysc_dlz_2.png", &SMaJiangGameLayer::OnMenuItemDaLiangZhang,
            {960, 190});

    pTuoguanMenu = addChild(make<Node>(), table_z::kCancelAutoPlay);
    // This menu has no layer around it and no MenuMode, so ShowCurrentOpMenu does not touch it and
    // it must start hidden.
    pTuoguanMenu->setVisible(false);
    addItem(pTuoguanMenu, "touguan_menu.png", "touguan_menu.png", &SMaJiangGameLayer::OnMenuItemCancelTouguan,
            {1100, 160});

    pEatSelectLayer = addChild(MJEatSelectLayer::create(), table_z::kChowChoice);
    pEatSelectLayer->SetEatSelect_Event_Lisnter(this);
}

/// The items get their places each time that they are offered.
void SMaJiangGameLayer::initClaimMenu() {
    pActionMenuLayer = addChild(make<Layer>(), table_z::kClaimMenu);
    // The frame hangs on the layer, not on pActionMenu, because RefreshDapaiMenuItemShow hides
    // every child of pActionMenu before each offer.
    pActionMenuLayer->addChildAt(make<NineSlice>("youxichang/menu/ui_bainkuang_1.png", Size{660, 100}), {950, kClaimY},
                                 kFrameZ);
    pActionMenu = pActionMenuLayer->addChild(make<Node>(), kMenuZ);

    using Self = SMaJiangGameLayer;
    const auto claim = [this](const char* normal, const char* pressed, Handler handler) {
        return addItem(pActionMenu, normal, pressed, handler, {}, 0.7f);
    };
    // The three win buttons share one handler and differ only in their pictures; winItem picks the
    // one that fits the winning tile.
    const auto win = [this](const char* normal, const char* pressed) {
        return addItem(pActionMenu, normal, pressed, &Self::OnMenuItemHuAction, {}, 0.8f);
    };
    pMenuItemHu = win("menu/ui_hu.png", "menu/ui_hu_1.png");
    pMenuItemChi = claim("menu/ui_chi.png", "menu/ui_chi_1.png", &Self::OnMenuItemChiPai);
    pMenuItemGang = claim("menu/ui_gang.png", "menu/ui_gang_1.png", &Self::OnMenuItemGangPai);
    pMenuItemTing = claim("menu/ui_ting.png", "menu/ui_ting_1.png", &Self::OnMenuItemTingpai);
    pMenuItemPeng = claim("menu/ui_peng.png", "menu/ui_peng_1.png", &Self::OnMenuItemPengpai);
    pMenuItemGuo = claim("menu/ui_guo.png", "menu/ui_guo_1.png", &Self::OnMenuItemGuoAction);
    pMenuItemFengGang = claim("menu/ui_fenggang_1.png", "menu/ui_fenggang_2.png", &Self::OnMenuItemFengGang);
    pMenuItemQuanFengGang = claim("menu/ui_fengqgang_1.png", "menu/ui_fengqgang_2.png", &Self::OnMenuItemQuanFengGang);
    pMenuItemJingFei = win("menu/ui_jinfei_1.png", "menu/ui_jinfei_2.png");
    pMenuItemQiangGangHu = win("menu/ui_qgh_1.png", "menu/ui_qgh_2.png");
}

// ---- Showing

void SMaJiangGameLayer::ShowCurrentOpMenu(MenuMode mode) {
    const MJNetChairInfo* own = ownSeat();
    pReadyLayer->setVisible(mode == MenuMode::Ready);
    // A player who is already ready keeps the layer but loses the button. Without an own seat the
    // button stays as it was.
    if (mode == MenuMode::Ready && own) pReadyMenu->setVisible(own->getCbStatus() != seat_status::kReady);
    pActionMenuLayer->setVisible(mode == MenuMode::Claim);
    // The order of the tests matters: the table is asked only in discard mode and with an own seat
    // present. While the drawn tile is still being animated the button is held back.
    pDaLiangZhangLayer->setVisible(mode == MenuMode::Discard && !bSelfDrawAnimating && own &&
                                   pNetTable->Check_Subgametype_Support_DaLiangZhang() &&
                                   !own->Get_Can_DaLiangZhang_NormalValueList().empty());
    pEatSelectLayer->setVisible(false);
    closePairChoice();
}

// Brings arrow, ready-hand marks and waiting cards in line with the turn. With show false the
// action menu is left as it stands.
void SMaJiangGameLayer::RefreshDDZGameMenuShow(bool show) {
    if (!pNetTable) return;
    RefreshControlChairArrowShow();
    CaculateTingPaiLayerInfo();
    if (!isHandInPlay() || !isSelfOut()) ClearAllTingpai_SelectPuke_Left_CanHupai_Puke_Info_Tips();
    if (show) showMenuForTurn();
    RefreshDatingShezhiMenu();
}

void SMaJiangGameLayer::showMenuForTurn() {
    const int mask = pNetTable->GetCurrentUserCanActionInt();
    if (!isHandInPlay()) {
        // Not while the last hand's tiles lie revealed, until its result is left: the button would cover them.
        const MJNetChairInfo* own = ownSeat();
        // An own hand that still holds tiles means that the last result has not been left yet;
        // readyForNextHand clears the table data and then offers the ready button itself.
        ShowCurrentOpMenu(own && own->GetLeftInhandPukeCount() > 0 ? MenuMode::None : MenuMode::Ready);
    } else if (!isSelfOut()) {
        ShowCurrentOpMenu(MenuMode::None);
    } else if (mask == action_mask::kDiscard) {
        // The mask must be the discard bit and nothing else. A discard together with a kong or a
        // win goes to the claim branch, which puts a pass button beside them.
        ShowCurrentOpMenu(MenuMode::Discard);
        // The call above sets the layer and this one the menu node inside it, and the pair button
        // needs both.
        RefreshDaLiangZhangMenuItemShow(mask);
    } else {
        // The layer comes first, because RefreshDapaiMenuItemShow may switch back to no menu when
        // it finds nothing to offer.
        ShowCurrentOpMenu(MenuMode::Claim);
        RefreshDapaiMenuItemShow(mask);
    }
}

// The order of these tests is the order on the screen, from left to right. Pung and win, for
// example, give pass at 860, pung at 980 and win at 1100.
void SMaJiangGameLayer::RefreshDapaiMenuItemShow(int mask) {
    std::vector<Node*> offered;
    if (Table::CheckActionCanEatPai(mask)) offered.push_back(pMenuItemChi);
    if (Table::CheckActionCanPengPai(mask)) offered.push_back(pMenuItemPeng);
    if (Table::CheckActionCanGangPai(mask)) offered.push_back(pMenuItemGang);
    if (Table::CheckActionCan_FengGang(mask)) offered.push_back(pMenuItemFengGang);
    if (Table::CheckActionCan_Quan_FengGang(mask)) offered.push_back(pMenuItemQuanFengGang);
    if (Table::CheckAction_CanHupai(mask)) offered.push_back(winItem());
    // A mask without any of these actions must not leave an empty frame or a lone pass button on
    // the table.
    if (offered.empty()) return ShowCurrentOpMenu(MenuMode::None);

    offered.insert(offered.begin(), pMenuItemGuo);
    // Buttons of an earlier offer are still visible at their old places; layOutClaims shows only
    // those of this one.
    for (Node* item : pActionMenu->children()) item->setVisible(false);
    layOutClaims(offered);
}

/// In the player's own turn.
Node* SMaJiangGameLayer::winItem() const {
    const bool ownTile = pNetTable->m_CurrentActionFromChairID == pNetTable->GetUserSelfChairIndex();
    const int offer = pNetTable->m_CurrentActionType;
    // Another player's tile added to a pung, which the user may take to win: this case has its own
    // button, whatever the kind of table.
    if (offer == TileOffer::kAddedKong && !ownTile) return pMenuItemQiangGangHu;
    // The special button needs a tile that the user drew, this kind of table and a hand that
    // passes the check. The seat is tested before it is asked, and every other win gets the plain
    // button.
    const bool wildFlying = offer == TileOffer::kOwnDraw && ownTile && pNetTable->CheckIS_JiangXiMajiang() &&
                            ownSeat() && ownSeat()->CheckInhandHupai_Is_JingFei(pNetTable->m_CurrentActionValuex);
    return wildFlying ? pMenuItemJingFei : pMenuItemHu;
}

void SMaJiangGameLayer::RefreshDaLiangZhangMenuItemShow(int mask) {
    pDaLiangZhangMenu->setVisible(pNetTable->Check_Subgametype_Support_DaLiangZhang() &&
                                  Table::CheckActionNeedDachuPai(mask));
}

void SMaJiangGameLayer::RefreshDatingShezhiMenu() {
    // Counts as begun between hands too, since the number of hands played stays above 0, so the
    // invite, back and disband buttons do not return after the first hand.
    const bool begun = isHandInPlay() || pNetTable->m_PlayedGameplayCount > 0;
    // Only ever switched on here: before the first hand its visibility is left as it is.
    if (begun) pBtnShezhi->setVisible(true);
    pBtnFanhui->setVisible(!begun);
    pBtnYaoqing->setVisible(!begun);
    pBtnJiesan->setVisible(!begun && isRoomCreator());
    // The rules button moves up to 690 once the back button is gone, and stands at 600 while that
    // button is shown.
    pBtnGuize->setY(begun ? kRulesTopY : kRulesBelowBackY);
    pTextJushuPlayed->setX(kRoomTextX);
    pTextFangjianhao->setX(kRoomTextX);
}
