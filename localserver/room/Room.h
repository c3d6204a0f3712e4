#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "localserver/core/Server.h"
#include "localserver/room/PlayLog.h"

namespace localserver {

class HandPackets;

struct Seat {
    User* user = nullptr;  ///< Null while the chair is free.
    bool computer = false;
    bool away = false;  ///< The link dropped and the table has not been sent again.
    bool ready = false;
    bool onAutoPlay = false;
    bool agrees = false;  ///< To the running vote: dissolving, or after the last hand restarting.
    MJ_GAME_Per_User_ZongChengji_Data totals{};

    bool isPerson() const { return user && !computer; }
};

/// One private room: its seats, its hands one after another, and its votes. Requests come by chair, and a request
/// that is not allowed at that moment changes nothing.
class Room {
public:
    enum class Phase { kWaiting, kPlaying, kFinished, kClosed };

    static constexpr int kTurnSeconds = 20;
    static constexpr int kVoteSeconds = 120;
    /// How long a room without auto-play waits for an overdue move before it closes.
    static constexpr int kPatienceSeconds = 30 * 60;

    /// Seats the owner and the computer players, and sends the owner the table.
    Room(Server& server, PlayLog& log, const Rules& rules, std::string number, uint16_t tableId, User& owner);
    Room(const Room&) = delete;

    const std::string& number() const { return number_; }
    const Rules& rules() const { return rules_; }
    Phase phase() const { return phase_; }
    const std::vector<Seat>& seats() const { return seats_; }
    /// kNoChair unless that person sits here.
    int chairOf(uint32_t userId) const;
    int handsDealt() const { return handsDealt_; }
    /// The running hand, or the last one; null before the first deal.
    const Hand* hand() const { return hand_ ? &*hand_ : nullptr; }
    /// The decision that a player has been asked for; null during the pauses between.
    const Prompt* awaited() const { return asking_ ? hand_->prompt() : nullptr; }

    /// Calls `send` for each person who is at the table and connected.
    void forEachPerson(const std::function<void(Session&, int chair)>& send) const;
    template <class Packet>
    void broadcast(const Packet& packet) const {
        forEachPerson([&](Session& session, int) { session.send(packet); });
    }

    // Room.cpp: coming and going

    /// False when no chair is free.
    bool join(User& user);
    /// Sends the whole table.
    void enter(int chair);
    void dropLink(int chair);
    /// Gives up the chair: anybody after the last hand, anybody but the owner before the first.
    void leave(int chair);
    void sendRuleTexts(int chair);

    // Room_Play.cpp

    void setReady(int chair);
    void play(int chair, Move move);
    void cancelAutoPlay(int chair);

    // Room_Votes.cpp

    void dissolveByOwner(int chair);
    void askToDissolve(int chair);
    void agreeToDissolve(int chair);
    void refuseToDissolve(int chair);
    void voteToRestart(int chair);

private:
    struct DissolveVote {
        uint32_t askerId = 0;
        Duration deadline{};
        Timer timeOut{};
        Timer computersAnswer{};
    };

    /// Null for a chair without a connected person.
    Session* sessionAt(int chair) const;
    Duration inSeconds(int seconds) const { return server_.options().now() + std::chrono::seconds(seconds); }
    int secondsUntil(Duration deadline) const;

    void seatComputers();
    uint8_t statusOf(int chair) const;
    MJ_GameTable_USerItemInfo userRecord(int chair) const;
    void sendSeats(Session& session) const;
    CMD_MJ_GameTable_User_Status statusRecord(int chair) const;
    void sendHandCount(Session& session) const;
    void sendTotals(Session& session) const;
    void vacate(int chair);
    /// Ends play, logs the room and sends everybody's result under `command`.
    void finish(CMD_Command command);
    void close();

    void tellAll(const std::function<void(HandPackets&)>& send) const;
    bool everybodyReady() const;
    void dealWhenReady();
    void deal();
    void proceed();
    void ask();
    /// Puts a client right that has shown a move which did not count.
    void refuse(int chair, Action action);
    void onOverdue(int chair);
    void setAutoPlay(int chair, bool on);
    void sendHand(Session& session, int chair) const;
    void endHand();
    void addToTotals();

    void sendVote(Session& session) const;
    void countDissolveVote();
    void endDissolveVote();
    bool everybodyAgrees() const;
    void countRestartVote();
    void restart();

    static constexpr int32_t kRoomIndex = 1;

    Server& server_;
    PlayLog& log_;
    const Rules rules_;
    const std::string number_;
    const uint16_t tableId_;
    User* owner_;
    std::mt19937 random_;
    std::vector<Seat> seats_;
    Phase phase_ = Phase::kWaiting;

    int handsDealt_ = 0;
    std::optional<Hand> hand_;
    HandLog handLog_;
    std::vector<HandLog> finishedHands_;
    bool asking_ = false;
    Duration turnDeadline_{};
    Timer next_;  ///< The one thing that play waits for: a pause, a computer's move or a time-out.
    std::optional<DissolveVote> vote_;
};

}  // namespace localserver
