#pragma once

#include <map>

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "mahjong/model/MJNetTableInfo.h"
#include "room/RoomServiceRecords.h"
#include "room/entry/MJRestartGame_ChairInfo.h"
#include "room/entry/TableEntry.h"

/// The vote, after the last hand, on another set of hands in the same room. It leads to a new table or to the hall.
class MajiangReStartGameWaitLayer : public engine::Layer, public TableEntry {
public:
    /// The maps are by chair. `ownChair` is -1 when unknown.
    static engine::Scene* scene(int ownChair, const std::map<int, int>& userIds,
                                const std::map<int, std::string>& nicknames, int players, const std::string& roomText);
    MajiangReStartGameWaitLayer(int ownChair, std::map<int, int> userIds, std::map<int, std::string> nicknames,
                                int players, const std::string& roomText);

    void onKeyReleased(engine::Key key) override;

private:
    using VoteStatus = CMD_Jiumo_MJ_Server_Response_Restart_New_NJu_Game_Success_All_Status;

    void addBackdrop(const std::string& roomText);
    void addFailurePanel();
    void onExit() override { stopListening(); }
    void OnMenuItemExit();
    /// The failure panel's button.
    void OnMenuConfirmExit();

    void PostServerRestartNewGameRequest();
    /// Repeats the request once the spinner has given up on an answer.
    void SetTimerProgress();
    void sendRequest() override { PostServerRestartNewGameRequest(); }
    void On_Jiumo_Game_Service_Info(const NetWorkEventData& event) override;
    void OnTCPLinkEvent() override { PostServerRestartNewGameRequest(); }
    void OnTCPCloseEvent() override { ChangeShowFailedRestartGameLayer(); }
    /// Shows the failure panel with a reason.
    void OnRestart_Game_Faile_Msg(const std::string& reason);
    /// The same for a lost connection.
    void ChangeShowFailedRestartGameLayer();

    /// Seats the players who are still there and marks those who have agreed.
    void Show_Mj_New_Ju_Restart_Game_Success_All_Status(const VoteStatus& vote);
    void addSeat(int chair);
    void RefreshShowEmptySprite();
    /// Places round the table count from 1, the player's own; 0 is none.
    int displayIndexOfPlace(int place) const;
    /// The places' anchors, by display index.
    void InitTablePoses();
    engine::Vec2 GetTableIndexPos(int displayIndex) const;
    engine::Vec2 GetChairIdDisplayPos(int chair, int& displayIndex) const;
    engine::Vec2 GetChairIDEmptySpritePos(int place) const;
    /// The chair at a place.
    int GetMJEmptyChairIndexDisplayChairID(int place) const;
    /// Brings a chair counted past either end of the room back by one round.
    int wrappedOnce(int chair) const;

    /// Redraws the clock and blinks its colon.
    void FD_ShakeingBleeing();
    void RefreshRightTimeStr();

    int ownChair_;
    int players_;
    std::map<int, int> userIds_;
    std::map<int, std::string> nicknames_;
    std::map<int, MJRestartGame_ChairInfo> seats_;
    std::map<int, engine::Node*> emptySeats_;  ///< By place.
    std::map<int, MJTablePos> tablePoses_;
    engine::Node* failurePanel_ = nullptr;
    engine::Label* failureText_ = nullptr;
    engine::Node* clockDigits_ = nullptr;
    engine::Label* clockColon_ = nullptr;
    bool answered_ = false;
    bool failed_ = false;
};
