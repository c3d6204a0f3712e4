#pragma once

#include <array>
#include <set>

#include "localserver/room/RoomService.h"
#include "tests/support/WireClient.h"

/// A person on the room service who speaks in raw packets and keeps a picture of the table from what arrives.
class RoomPlayer final : public WireClient {
public:
    /// What the packets so far say.
    struct Table {
        int chair = 0;
        bool inHand = false;
        int turnChair = 0;
        int mask = 0;
        int tilesLeft = 0;
        std::set<int> hand;
        std::array<int, 4> handSizes{};
        std::array<std::vector<int>, 4> discards;
        std::array<std::map<int, std::set<int>>, 4> melds;  ///< By the meld's index.
    };

    RoomPlayer(localserver::Server& server, const std::string& nickname, const std::string& account = "");
    /// Takes over from the client on which that user is logged in.
    RoomPlayer(localserver::Server& server, localserver::User& knownUser);

    /// `options` are the first of the 13 values.
    void create(const std::vector<int64_t>& options);
    void join(const std::string& roomNumber);
    /// Sends a request and waits until the server is done with it.
    void request(CMD_Command command, const Payload& payload = Payload());
    void discard(int tile);
    bool isAsked() { return table().inHand && table().turnChair == table().chair && table().mask != 0; }
    /// Answers the server's question as a computer player would.
    void move();

    const Table& table();
    /// The server's own state; null when this person sits nowhere.
    const localserver::Room* room();

    localserver::User& user;

private:
    void read(CMD_Command command, const Payload& payload);
    void readMeld(const Payload& payload, size_t tilesAt, int tileCount);

    localserver::RoomService& service_;
    Table table_;
    size_t packetsRead_ = 0;
};
