#pragma once

#include <map>

#include "mahjong/records/HandEndRecords.h"
#include "widgets/ZFModelLayer.h"

namespace engine {
class Sprite;
}

/// Hears the final settlement.
class MJ_JieSuan_Layer_Event_Lisnter {
public:
    virtual void OnMJ_JieSuan_Layer_Back_ToMainHall() = 0;
    virtual void OnMj_JieSuan_Layer_Continue() = 0;
    /// The player wants a new set of hands ("ju") with the same people.
    virtual void OnMJ_JieSuan_Layer_RestartNewJuGame() = 0;

protected:
    ~MJ_JieSuan_Layer_Event_Lisnter() = default;
};

/// The settlement ("jiesuan"): every player's totals over the room, so far or final.
class SRMJJieSuanLayer : public ZFModelLayer {
public:
    using Totals = MJ_GAME_Per_User_ZongChengji_Data;

    static SRMJJieSuanLayer* create(MJ_JieSuan_Layer_Event_Lisnter* listener);
    explicit SRMJJieSuanLayer(MJ_JieSuan_Layer_Event_Lisnter* listener) : m_EventLisnter(listener) {}

    /// Builds the screen, with a frame for each entry of `totals`. The maps are by chair.
    void initData(bool roomFinished, int ownChair, const std::map<int, Totals>& totals,
                  const std::map<int, std::string>& nicknames, const std::map<int, int>& sexes);

    void onKeyReleased(engine::Key key) override;

private:
    void initLayer();
    void addPlayer(engine::Vec2 top, int userId, const std::string& nickname, int sex);
    void addTotals(engine::Vec2 top, const Totals& totals);
    static engine::Sprite* GetChairFaceImgSprite(int sex, int userId);
    static engine::Vec2 getChairFrameTopPosition(int frame, int frameCount);

    static void onMenuShare();
    void onMenuBackToHall();
    void onMenuContinue();
    void onMenuRestartNewJuGame();

    bool m_IsRoomFinished = false;
    MJ_JieSuan_Layer_Event_Lisnter* m_EventLisnter;
};
