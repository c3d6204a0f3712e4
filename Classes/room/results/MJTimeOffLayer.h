#pragma once

#include <map>

#include "room/RoomServiceRecords.h"
#include "widgets/MyTableView.h"
#include "widgets/ZFModelLayer.h"

/// Hears the list of a closed room.
class MJTiemOffListner {
public:
    /// The player has seen the list and leaves the table.
    virtual void timeOffAndPopScene() = 0;

protected:
    ~MJTiemOffListner() = default;
};

/// What every player won or lost in a room that the service has closed.
class MJTimeOffLayer : public ZFModelLayer,
                       private engine::TableDataSource,
                       private engine::TableDelegate,
                       private IMYTableViewEvent {
public:
    using Result = MJ_Game_Table_GameEnd_Zhanji_Detail_Info;
    /// Why the room was closed.
    static constexpr int kTimedOut = 1;
    static constexpr int kVotedOut = 2;

    static MJTimeOffLayer* create(MJTiemOffListner* listener, int kind);
    MJTimeOffLayer(MJTiemOffListner* listener, int kind);

    /// By user id. Comes before the results.
    void copyReadedGameUseridNicknameMapToSelf(const std::map<int, std::string>& nicknames);
    /// Shows the results, in the order of their keys.
    void copyZJHEndGameMap(const std::map<int, Result>& results);

    void onKeyReleased(engine::Key key) override;

private:
    void initUI();
    void onMenuClose();
    /// A row without a result has the user id -1.
    Result getZJHEndGameMsgInfoByIdx(int row) const;
    std::string GetUserNickName(int userId) const;

    engine::Size cellSize() const override;
    int cellCount() const override;
    void fillCell(engine::TableCell& cell, int index) override;
    /// The rows take no taps; as its delegate the list keeps the defaults, which do nothing either.
    void MyTableCellTouched(engine::TableView&, engine::TableCell&, engine::Vec2) override;
    void OnTouchEndedevent(engine::ScrollView&, const engine::Touch&) override;

    MJTiemOffListner* m_EventLisnter;
    engine::TableView* m_pTableView = nullptr;
    std::map<int, std::string> m_UserIdNickNameMap;
    /// The players' results ("zhanji").
    std::map<int, Result> m_ZhanjiDetailMap;
    int m_TimeOffType;
};
