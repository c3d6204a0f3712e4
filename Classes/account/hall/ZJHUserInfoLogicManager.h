#pragma once

#include <map>
#include <optional>

#include "account/KeptConnection.h"
#include "account/hall/HallData.h"
#include "account/hall/IZJHUserInfoLogicManagerListner.h"
#include "account/records/HallRecords.h"
#include "account/records/LoginRecords.h"
#include "net/INetWorkEventSink.h"
#include "net/ListenerSet.h"

/// Owns the standing connection to the login and hall server: logs the player in again on every link, keeps the
/// addresses of the other services and what the server reports, and tells its listeners. It has no timer and relies on
/// the running scene's pump. Engine thread only.
class ZJHUserInfoLogicManager final : public INetWorkEventSink {
public:
    using Listener = IZJHUserInfoLogicManagerListner;

    static ZJHUserInfoLogicManager* GetInstance();

    // The connection

    int GetCurrentActiveGameHallTCPID() const { return connection_.id(); }
    /// Safe to call at any time.
    void EnsureConnectFindMainHallServer();
    /// Changes over to another connection and closes the old one.
    void SetActiveMainHallTCPID(int id) { connection_.changeTo(id); }
    /// Unlike the connection's status, false once the server has closed it too: what is sent then is lost.
    bool isLinkUp() const;
    /// Sends on the hall connection. False while it is down.
    bool send(CMD_Command command, ByteView payload = {});
    template <WireRecord Record>
    bool send(const Record& record) {
        return send(Record::kCommand, bytesOf(record));
    }

    /// Whether a logon has ever been accepted.
    bool IsSuccessedReadedBasicInfo() const { return logonAccepted_; }
    void SetInitReadUserBasicInfoSuccessed() { logonAccepted_ = true; }

    /// 0 for an event of another connection.
    int OnNetWorkEvent(const NetWorkEventData& event) override;

    // Listeners

    void RegeistCommonEventSink(Listener* listener) { listeners_.add(listener); }
    void UnRegeistCommonEventSink(Listener* listener) { listeners_.remove(listener); }
    /// A copy of the listeners, which changes no more when they come and go.
    std::map<Listener*, int> GetCommonEventSinkMap();
    /// A relay sink hears every event of the hall connection after the manager. It must unregister before it dies.
    void RegeistNetWorkEventSink(INetWorkEventSink* sink) { relays_.add(sink); }
    void UnRegeistNetWorkEventSink(INetWorkEventSink* sink) { relays_.remove(sink); }

    // The addresses of the other services

    void AddServerIDAddrssInfo(int serverId, const std::string& name, const std::string& address, int port);
    const ServerIDAddressInfo* FindServeAddressInfoByID(int serverId) const;
    /// False, with nothing written, for a service that the server has not listed.
    bool findService(int serverId, std::string& address, int& port) const;
    /// The same for the room service.
    bool Find_MaJiang_PrivateChang_Sevice_Ip_Port(std::string& address, int& port) const;
    /// The same for the voice service.
    bool Find_MaJiang_Yuyin_Sevice_Ip_Port(std::string& address, int& port) const;
    void SaveServerAddressIPPortInfo();

    // What the server has reported

    /// The announcement with the highest id, or null.
    const GongGaoXini* GetLastIDGongGao() const;
    /// The network address from which the server sees a user, or "".
    std::string GetServerResponsedIPByUser(uint32_t userId) const;

    // No screen uses the rest at present.

    using ItemsById = std::map<uint32_t, MessageContentData>;

    /// The announcement with that id, or null.
    const GongGaoXini* GetGongaoById(uint32_t id) const;
    /// Copies the items into one map or the other, by their flag.
    void GetMessageCenterData(ItemsById& flagged, ItemsById& unflagged) const;
    void GetGameTaskItemData(ItemsById& flagged, ItemsById& unflagged) const;
    /// Sets `complete` when the whole list has arrived; otherwise, with `ask`, asks the server for it.
    void RefreshGetMessageData(bool& complete, bool ask);
    void RefreshGetGameTaskItemData(bool& complete, bool ask);
    void CheckReadServerNewestUpdateURL();
    /// Starts the anti-abuse device check, once in a process.
    void CheckNeedFangShuaSendData();
    std::string GetAndClearClientTipWord();
    bool HasReadedPropertyCount(int index, int& count) const;
    /// Gift packs: by id, the first that is not bought, and the one to offer. Each may be null.
    SuijiLibaoData* GetLibaoDataByID(int32_t id);
    SuijiLibaoData* GetFirstSuijiLibaoData();
    SuijiLibaoData* GetActiveSuijiLibaoData();
    /// A purchase of that kind has gone through.
    void OnPurseFinish(int kind, int32_t id);
    /// The saved purchase stage, and the offer that goes with it.
    int getUserPurchase(int& first, int& second) const;
    const MoreGameTip& moreGameTip() const { return moreGameTip_; }
    const VipJipaiQiPurseCountAddtionData& cardCounter() const { return cardCounter_; }
    const QDUserSign_Data& signInCalendar() const { return signInCalendar_; }
    const std::string& newestUpdateUrl() const { return newestUpdateUrl_; }
    void Notify_applicationDidEnterBackground();
    void Notify_applicationWillEnterForeground();

private:
    /// The message centre, or the tasks.
    struct ItemList {
        ItemsById items;
        bool complete = false;

        /// Of two with one id, the first stays.
        void store(MessageContentData item) { items.insert({item.id, std::move(item)}); }
        void copyByFlag(ItemsById& flagged, ItemsById& unflagged) const;
    };

    ZJHUserInfoLogicManager();

    void InitLoadServerAddressIPPortInfo();
    void OnTCPLinkEvent();
    void OnTCPReadEvent(const NetWorkEventData& event);
    void refreshList(const ItemList& list, CMD_Command query, bool& complete, bool ask);

    // Main 45
    void OnMainHallLoginInfo(const NetWorkEventData& event);
    void onLogonAccepted();
    void onCloseRequest();
    void onUser(const CMD_DDZ_MainHall_LogonSuccess& reply);
    void onAddress(const CMD_GP_ServerAddressItem& item);
    void onLoginTypes(const CMD_GP_LoginTypeInfo& info);

    // Main 54
    void OnMainHallGameInfo(const NetWorkEventData& event);
    /// Read an announcement, a message-centre item or a task item; the SetNew… halves store it.
    void SetReadedGongGaoXinxi(ByteView payload);
    void SetNewReadedGongGao(uint32_t id, int32_t kind, int32_t first, const std::string& title,
                             const std::string& content);
    void SetReadedMessageContentData(ByteView payload);
    void SetNewReadedMessageContentData(uint32_t id, int32_t second, int32_t first, int32_t flag,
                                        const std::string& title, const std::string& text, const std::string& extra);
    void SetReadedGameTaskItemCenterData(ByteView payload);
    void SetNewReadedGameTaskItemCenterData(uint32_t id, int32_t second, int32_t first, int32_t flag,
                                            const std::string& title, const std::string& text,
                                            const std::string& extra);
    void onMessagesEnd() { messages_.complete = true; }
    void onTasksEnd() { tasks_.complete = true; }
    void SetClientTipWordShowData(ByteView payload);
    void onMoreGameTip(const CMD_MainHall_MoreGameTip& tip);
    void onNewestUpdateUrl(const CMD_MainHall_NewestUpdateUrl& update) { newestUpdateUrl_ = update.url.str(); }
    void onUserDetails(const ZJH_MainHall_UserCenter_DetailInfoData& details);
    void onHeadImageUrl(ByteView payload);
    void onUserAddress(const CMD_MainHall_ServerIPByKey& seen) { userAddresses_[seen.userId] = seen.address.str(); }
    void onPromoterState(const CMD_MainHall_TuiguangYuanState& state);
    void onPropertyCounts(const CMD_MainHall_PropertyCounts& balance);
    void onDiamonds(const CMD_MainHall_DiamondCount& balance);
    void onMoney(const CMD_MainHall_MoneyCount& balance);
    void onWealth(const CMD_MainHall_WealthInfo& balance);
    void onRoomCards(const CMD_MainHall_JifenPaiCount& balance);
    void onCardCounter(const CMD_MainHall_VipJipaiQiPurseCount& counter);
    void onGiftPack(const CMD_MainHall_SuijiLibao& gift);
    /// Tells the listeners that a gift pack has changed.
    void OnLibaoDataChangeEvent();
    void onSubsidyInfo(const CMD_MainHall_PochanBuzhuInfo& subsidy);
    void onSubsidyPaid(const CMD_MainHall_PochanBuzhuPaid& subsidy);
    void onSubsidyRefused(ByteView payload);
    void onSignInCalendar(ByteView payload);
    void onSevenDaySignIn(const CMD_MainHall_QitianSign& signIn);
    void onDeviceUuid(const CMD_MainHall_FangShuaUUID& issued);

    // Main 55
    void OnGameChatFriend(const NetWorkEventData& event);
    void onChatDelivered(const CMD_MainHall_ChatSendAck& acknowledgement);
    void onChatMessage(ByteView payload);
    void onGiftSent(const CMD_MainHall_FriendGiftSent& gift);
    void onSystemBroadcast(ByteView payload);
    void onUserBroadcast(const CMD_MainHall_UserBroadcast& broadcast);

    // Main 58
    void OnShoppingTrade(const NetWorkEventData& event);
    void onQuickPurchase(const CMD_Trade_FastGoumai_Success& purchase);
    void onTradedProperties(const CMD_Trade_PropertyCounts& balance);
    void onPayment(const CMD_Trade_PayResult& payment);

    /// Main 72: rankings.
    void OnMainHallPaiHangBangData(const NetWorkEventData& event);

    KeptConnection connection_;
    bool linkLost_ = false;
    bool logonAccepted_ = false;
    ListenerSet<INetWorkEventSink> relays_;
    ListenerSet<Listener> listeners_;
    std::map<int, ServerIDAddressInfo> services_;

    std::map<uint32_t, std::string> userAddresses_;
    std::map<uint32_t, GongGaoXini> announcements_;
    ItemList messages_, tasks_;
    MoreGameTip moreGameTip_;
    std::optional<PropertyCounts> propertyCounts_;
    std::string clientTipWord_;
    std::map<int32_t, SuijiLibaoData> giftPacks_;
    VipJipaiQiPurseCountAddtionData cardCounter_;
    QDUserSign_Data signInCalendar_;
    std::string newestUpdateUrl_;
    bool deviceCheckStarted_ = false;
};
