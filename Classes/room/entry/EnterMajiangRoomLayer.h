#pragma once

#include "room/entry/RoomEntryLayer.h"

/// Joins a room by its number and leads to its table. It sends its request as soon as it is made.
class EnterMajiangRoomLayer : public RoomEntryLayer {
public:
    static EnterMajiangRoomLayer* create(const std::string& roomNumber);
    explicit EnterMajiangRoomLayer(std::string roomNumber);

    /// Withdraws the request, unless the player is seated already.
    void onKeyReleased(engine::Key key) override;

private:
    /// Asks to join.
    void PostCreateZjhRoomRequest();

    void sendRequest() override { PostCreateZjhRoomRequest(); }
    void On_Jiumo_Game_Service_Info(const NetWorkEventData& event) override;
    std::string roomNumber() const override { return typedRoomNumber_; }

    std::string typedRoomNumber_;
};
