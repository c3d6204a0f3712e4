#pragma once

/// Remembers which connection the table scene plays on.
class MJGamePlayRoomMsgManager {
public:
    static MJGamePlayRoomMsgManager* GetInstance() {
        static MJGamePlayRoomMsgManager instance;
        return &instance;
    }

    /// 0 is none.
    void SetGamePlayTcpSocketID(int id) { socketId_ = id; }
    int socketId() const { return socketId_; }

private:
    int socketId_ = 0;
};
