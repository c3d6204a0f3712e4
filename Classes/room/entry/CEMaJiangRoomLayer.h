#pragma once

#include "mahjong/records/RoomOptionRecords.h"
#include "room/entry/RoomEntryLayer.h"

class CEMajiangLayer_Event_Lisnter;

/// Creates a room, or re-enters the one that the player still sits in, and leads to its table. It sends its request
/// as soon as it is made.
class CEMaJiangRoomLayer : public RoomEntryLayer {
public:
    /// Creates a room with these options.
    static CEMaJiangRoomLayer* create(const MJ_Room_Create_Basic_Paras& options);
    /// The same with the options' thirteen words, in their order.
    static CEMaJiangRoomLayer* create(int subGameType, int hands, int players, int birds, int winType, int ruleWord1,
                                      int ruleWord2, int ruleWord3, int reserved1, int reserved2, int reserved3,
                                      int reserved4, int autoPlayOnTimeout);
    /// Re-enters, and goes without a word when the player sits at no table. The argument means nothing.
    static CEMaJiangRoomLayer* create(int = 1);
    explicit CEMaJiangRoomLayer(std::optional<MJ_Room_Create_Basic_Paras> options);

    /// Who learns, when the layer goes, whether the table was entered.
    void SetCEMajiangRoom_Lisnter(CEMajiangLayer_Event_Lisnter* listener) { listener_ = listener; }
    void SetShowLoadingSprite(bool shown);

    void onKeyReleased(engine::Key key) override;

private:
    bool isReentering() const { return !options_; }
    /// The construction's steps: listens, connects and sends the request.
    void InitLayer() { start(); }
    void RemoveLoadingLayer();
    /// Asks for a new table ("zhuo"), or for the old one.
    void PostCreateDezhuoRoomRequest();

    void sendRequest() override { PostCreateDezhuoRoomRequest(); }
    void On_Jiumo_Game_Service_Info(const NetWorkEventData& event) override;
    void OnTCPCloseEvent() override;
    void onExit() override;

    std::optional<MJ_Room_Create_Basic_Paras> options_;
    CEMajiangLayer_Event_Lisnter* listener_ = nullptr;
};
