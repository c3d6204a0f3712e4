#pragma once

#include "account/DownloadFileInfoManager.h"
#include "account/hall/IZJHUserInfoLogicManagerListner.h"
#include "engine/scene/WeakPtr.h"
#include "widgets/CConfirmOkCancelLayer.h"

/// The hall: the screen between rooms, from which every other one is reached. While it runs it pumps the network and
/// the downloads, and posts payment reports again.
class MaJiangHallLayer : public engine::Layer,
                         public ITopKeybackLayerListener,
                         public IZJHUserInfoLogicManagerListner,
                         public ConfirmOkCancelDlgEventListner,
                         public DownloadFilEventLisnter {
public:
    static engine::Scene* scene(bool reEnterRoom, bool restartMusic);
    static MaJiangHallLayer* create();
    MaJiangHallLayer();

    /// Whether the hall's music starts when it comes on the stage.
    void SetEnterReStartBkMusic(bool restart) { restartMusic_ = restart; }
    /// Leads to the table at which the player still sits, if there is one.
    void CheckNeedReEnterGameRoom();
    /// Shows a pop-up, which has the back key to itself until it goes.
    void popupModelLayer(ZFModelLayer* layer);

    /// Asks whether to quit the game.
    void onKeyReleased(engine::Key key) override;
    void OnConfirmOkCancel(int result, unsigned long tag) override;
    void OnTopKeybackLayerExit() override;

    void On_Refresh_User_JifenPai_Count() override { RefreshMoney(); }
    void OnRecvCommon_PayResult_Response_Addtional_Success(int, int, int, int, void*) override;
    void On_Server_Response_TuiguanYuuan_Need_Input_Data() override;
    /// The ticker reads the broadcast store by itself.
    void OnRecvBroadcastMsg(bool, const std::string&) override {}
    /// A new player's head picture may still be on its way when the hall is built.
    void On_AndroidNotifyDownloadFileSuccess(const std::string& url, const std::string& path) override;

private:
    void onEnter() override;

    void initLayer();
    void showPlayer(engine::Node& layout);
    void showAvatar();
    /// Shows the number of room cards.
    void RefreshMoney();
    void askForPromoterOnce();

    static void NetEventPool();
    /// Posts the payment reports that are due.
    static void PostUnSuccessPostPursePool();
    static void PostRequestServerLoginTypeData();
    /// Asks whether the player has a promoter.
    static void PostServer_Query_Need_Input_TuiguangYuan();

    /// Starts the next broadcast across the ticker, when that is free.
    void CheckBroadCastMsg();
    void FD_BroadCast_End() { tickerRunning_ = false; }

    // The buttons (MaJiangHallLayer_Menu.cpp)

    void bindButtons(engine::Node& layout);
    /// True when the player still sits at a table, and is now on the way back to it.
    bool returnsToTable();
    void onMenuCreateRooom();
    void onMenuJoinRoom();
    void onMenuShare();
    /// The records of past rooms.
    void onMenuZhangJi();
    /// Messages.
    void onMenuMassage();
    void onMenuShop();
    /// The rules.
    void onMenuWanfa();
    /// Feedback.
    void onMenuFanKui();
    void onMenuSetting();
    /// The invitation code, which is a promoter's id.
    void onMenuYaoqingMa();
    void onMenuUserFace();

    engine::Node* avatar_ = nullptr;
    engine::Label* roomCardLabel_ = nullptr;
    engine::Node* promoterButton_ = nullptr;
    /// The pop-ups opened through `popupModelLayer`. One that opens by itself may lie over another, so the back key
    /// is the hall's again only when none of them is left, not when the first goes.
    std::vector<engine::WeakPtr<ZFModelLayer>> popUps_;
    bool backKeyAllowed_ = true;
    bool restartMusic_ = true;
    bool tickerRunning_ = false;
};
