#pragma once

#include "net/INetWorkEventSink.h"
#include "widgets/ZFModelLayer.h"

/// The rule ("guize") and multiplier ("beishu") lines of the room being played.
// Modal, or a tap on the dimmed table around the lines would press its buttons or raise and discard a tile.
class SRMJHelpLayer : public ZFModelLayer, public INetWorkEventSink {
public:
    static SRMJHelpLayer* create(int connectionId);
    explicit SRMJHelpLayer(int connectionId);

    /// Shows the lines when they are complete; otherwise asks the game for them.
    void SetMJGuizeList_AndPost(bool complete, const std::vector<std::string>& rules,
                                const std::vector<std::string>& multipliers);

    int OnNetWorkEvent(const NetWorkEventData& event) override;

private:
    void initLayer();
    void onMenuClose() { removeFromParent(); }
    /// Asks for the lines.
    void CheckPostRefreshGuizeData();
    static void NetEventPool();
    void OnTCPReadEvent(const NetWorkEventData& event);
    /// The reply's start, one of its lines and its end.
    void On_Room_Guize_Beishu_Tip_Info_Start();
    void On_Room_Guize_Beishu_Tip_Info_Detail(ByteView payload);
    void On_Room_Guize_Beishu_Tip_Info_End();
    /// Draws the lines.
    void RefreshWanfaList();

    int nGameServiceID;
    engine::Node* pRootNode = nullptr;
    /// The title of the multiplier lines.
    engine::Node* pTextBeishuTitle = nullptr;
    bool bGuizeComplete = false;
    std::vector<std::string> listGuize;
    std::vector<std::string> listBeishu;
    engine::Node* lines_ = nullptr;
};
