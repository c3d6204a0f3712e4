#pragma once

#include "tests/support/LocalServerTest.h"
#include "tests/support/Person.h"
#include "tests/support/RoomPlayer.h"

/// A person at the real screens, against the local server at its usual pace, with the server's table as the truth.
class WholeGameTest : public LocalServerTest {
public:
    /// `people` is how many chairs the server keeps free of computer players.
    explicit WholeGameTest(uint32_t seed = 1, int people = 1);

    /// During a hand, once the client has read all that was sent: its model is the server's table.
    void expectTheServersModel();
    /// In the person's turn, once the animations are over: so are the model, the tiles drawn, the texts and the menu.
    void expectTheServersTable();
    /// The seat panels show the room's totals.
    void expectTheServersScores();

    /// A second person, on raw packets, who opens a room with these options.
    RoomPlayer& addOwner(const std::vector<int64_t>& options);
    /// That person's part in a frame: says ready and moves at once.
    void letTheOwnerPlay();

    const localserver::Room& room() const;

    Person person{*this, server};
    std::optional<RoomPlayer> owner;

private:
    void expectTheServersTiles();
    void expectTheServersMenu();
};
