#pragma once

#include "engine/scene/Node.h"
#include "net/INetWorkEventSink.h"
#include "room/RoomServiceRecords.h"

/// The way to a table, shared by the screens that ask the room service for a seat. It feeds the table model with what
/// arrives meanwhile, and a second after the player is seated hands the connection over to the table scene.
class TableEntry : public INetWorkEventSink {
public:
    int OnNetWorkEvent(const NetWorkEventData& event) override;

protected:
    /// The timers run on `screen`, which is the derived object itself.
    explicit TableEntry(engine::Node& screen) : screen_(screen) {}
    ~TableEntry() = default;

    /// Connects, starts listening and sends the first request. Having no address to connect to counts as a close.
    void start();
    void stopListening();
    /// Returns the connection's id; 0 while the service's address is unknown.
    static int connectToRoomService();

    /// Asks for the seat. Repeated after every logon, since a request sent before the link is up is dropped.
    virtual void sendRequest() = 0;
    /// A main-55 reply. An overrider reads its own and passes all of them on to this.
    virtual void On_Jiumo_Game_Service_Info(const NetWorkEventData& event);
    virtual void OnTCPLinkEvent() {}
    virtual void OnTCPCloseEvent() = 0;
    /// The number that the table shows: by default the one that the service named last.
    virtual std::string roomNumber() const { return namedRoomNumber_; }

    int connectionId() const { return connectionId_; }
    bool isSeated() const { return seated_; }
    /// The table scene is taking over.
    bool hasEntered() const { return entered_; }

    /// The text of a refusal of that kind, or nothing for any other packet and for a short one.
    template <WireRecord Refusal>
    static std::optional<std::string> refusalText(const NetWorkEventData& event) {
        if (event.command() != Refusal::kCommand || event.payload().size() < sizeof(Refusal)) return std::nullopt;
        PayloadReader reader(event.payload());
        reader.take(offsetof(Refusal, text));
        return reader.readText(reader.remaining());
    }

private:
    static void NetEventPool();
    void OnTCPReadEvent(const NetWorkEventData& event);
    /// Fill the table model (main 4 and main 77) before the table scene exists.
    static void OnGameTableInfo(const NetWorkEventData& event);
    static void OnGamePlayInfo(const NetWorkEventData& event);
    void OnServerCreateRoomActionResponseSuccess(const CMD_Jiumo_Action_Create_Room_Success& room);
    void onGameplayCount(const CMD_Jiumo_Gameplay_Count& count);
    /// The player is seated: starts the wait before the hand-over.
    void FD_ChangeToGamePlayRoom();
    void ChangeToGamePlayRoomLayer();

    engine::Node& screen_;
    int connectionId_ = 0;
    std::string namedRoomNumber_;
    bool seated_ = false;
    bool entered_ = false;
};
