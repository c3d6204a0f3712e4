#pragma once

#include "localserver/room/Room.h"
#include "tests/support/Stage.h"

/// Somebody who plays the real game against an in-process local server, with one finger and the back key. The
/// server's computer player whispers which move to make; everything else is read off the screen.
///
/// Each errand runs frames until it is done, and returns false when the screens did not let it be done in time:
///
///     person.logIn() && person.createRoom({"cjfj_tdh"}) && person.playRoom() && person.leaveSettlement()
class Person {
public:
    /// The game must have been pointed at the server (see `LocalServerTest`).
    Person(Stage& stage, localserver::Server& server) : stage_(stage), server_(server) {}

    /// From the launch to the hall, or to the table where the server still has a seat for this person.
    bool logIn();
    /// From the hall to the table, tapping those widgets of the create-room screen on the way.
    bool createRoom(const std::vector<std::string>& choices = {});
    /// Opens the hall's keypad and types the number.
    bool typeRoomNumber(const std::string& number);
    bool joinRoom(const std::string& number) { return typeRoomNumber(number) && awaitTable(); }
    /// Says ready, at the table or on the last hand's result, and waits for the deal.
    bool startHand();
    /// Waits until the server asks this person and the animations are over. False when the hand ends first.
    bool awaitTurn();
    /// Makes the computer's move and waits until the server has taken it.
    bool move();
    /// Why the last `move` failed, for the test's message.
    const std::string& trouble() const { return trouble_; }
    /// From `startHand` until the hand's result shows. `onTurn` is called before each own move.
    bool playHand(const std::function<void()>& onTurn = {});
    /// Every hand that is left, until the final settlement shows.
    bool playRoom(const std::function<void()>& onTurn = {});
    bool openSettlement();
    /// From the final settlement to the hall.
    bool leaveSettlement();

    /// These wait for the thing to show.
    bool tap(const std::string& name);
    bool tapPicture(const std::string& picture);
    bool awaitHall();
    bool awaitTable();

    /// Only the touches of a move, a discard by two taps and by a drag in turn. False when the screen offers none.
    bool touchMove(localserver::Move move);
    /// One step from wherever the game is towards playing on: it closes a pop-up, opens a room, says ready, or moves.
    void carryOn();

    /// The server's side; null and kNoChair without a seat.
    const localserver::Room* room() const;
    int chair() const;
    bool isAsked() const;
    bool isInHand() const;
    /// The table scene when it shows, or null.
    engine::Node* table() const;
    /// The topmost modal layer, or null.
    engine::Node* popUp() const;

private:
    template <class Screen>
    bool await(double seconds = 12);
    bool touch(engine::Node* node);
    bool touchPicture(const std::string& picture) { return touch(stage_.shownPicture(picture)); }
    bool touchDiscard(int tile);
    void answer(engine::Node& popUp);
    void carryOnAtTable();

    Stage& stage_;
    localserver::Server& server_;
    int discards_ = 0;
    int settlements_ = 0;
    std::string trouble_;
};
