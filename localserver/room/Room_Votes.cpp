/*
 * Runs two votes, one to dissolve the room and one to restart it after the last hand. They never
 * overlap, since the first is refused once the room is finished and the second needs a finished
 * room, so both use Seat::agrees. Each answer sets that flag and leads to a count, which sends the
 * standing to the table and acts when everybody agrees. Only the dissolve vote has a deadline,
 * kept in vote_.
 */
#include "localserver/room/Room.h"
#include "room/RoomServiceRecords.h"
#include "table/SceneRecords.h"

namespace localserver {
namespace {

/// Long enough to read the vote's dialog.
constexpr double kComputersConsider = 2;

}  // namespace

void Room::dissolveByOwner(int chair) {
    if (seats_[chair].user != owner_) return;
    // Once tiles have been dealt the others have a say.
    if (handsDealt_ > 0) return askToDissolve(chair);
    broadcast(CMD_Jiumo_Dissolve_Done{});
    close();
}

void Room::askToDissolve(int chair) {
    if (vote_ || phase_ == Phase::kFinished) return;
    // With true every seat agrees, so silence until the 120 seconds are over counts as consent.
    // With false only the computer players do, after 2 seconds. The timers copy this closure,
    // since it is local, and they are held in vote_ and go with it.
    const auto agreeFor = [this](bool peopleToo) {
        for (Seat& seat : seats_) seat.agrees |= seat.computer || peopleToo;
        countDissolveVote();
    };
    vote_ = DissolveVote{.askerId = seats_[chair].user->id,
                         .deadline = inSeconds(kVoteSeconds),
                         .timeOut = server_.timers().after(kVoteSeconds, [=] { agreeFor(true); }),
                         .computersAnswer = server_.timers().pause(kComputersConsider, [=] { agreeFor(false); })};
    // Counts the asker's own consent. It must follow the assignment, because without a vote the
    // call does nothing.
    agreeToDissolve(chair);
}

void Room::agreeToDissolve(int chair) {
    if (!vote_) return;
    seats_[chair].agrees = true;
    countDissolveVote();
}

// A single refusal ends the vote for everybody, but a player who has agreed can no longer refuse.
void Room::refuseToDissolve(int chair) {
    if (!vote_ || seats_[chair].agrees) return;
    endDissolveVote();
    broadcast(CMD_MJ_GAME_Jiesan_Refused{seats_[chair].user->id});
}

void Room::sendVote(Session& session) const {
    MJ_GAME_PLAY_Shenqing_Jiesan_Room_All_Info_Status_Response status{
        .askerUserId = vote_->askerId, .secondsLeft = secondsUntil(vote_->deadline), .totalSeconds = kVoteSeconds};
    for (int chair = 0; chair < rules_.seats; ++chair) status.answers[chair] = seats_[chair].agrees;
    session.send(status);
}

// A free chair does not hold up a vote: with two people agreeing and the third chair empty, the
// result is true.
bool Room::everybodyAgrees() const {
    return std::ranges::all_of(seats_, [](const Seat& seat) { return seat.agrees || !seat.user; });
}

void Room::countDissolveVote() {
    // The standing goes out before the result, so clients also see the answer that decided the
    // vote.
    forEachPerson([&](Session& session, int) { sendVote(session); });
    if (!everybodyAgrees()) return;
    finish(CMD_Jiumo_Table_Closed::kVotedOut);
    close();
}

void Room::endDissolveVote() {
    if (!vote_) return;
    vote_.reset();
    // A flag left set would count as consent in the next vote.
    for (Seat& seat : seats_) seat.agrees = false;
    broadcast(CMD_MJ_GAME_Jiesan_Vote_End);
}

void Room::voteToRestart(int chair) {
    // A repeated request, after the restart that it asked for.
    if (phase_ != Phase::kFinished) return enter(chair);
    seats_[chair].agrees = true;
    countRestartVote();
}

void Room::countRestartVote() {
    // With no person left there is nobody to play for. This also guarantees restart() somebody to
    // make owner.
    if (std::ranges::none_of(seats_, &Seat::isPerson)) return close();
    CMD_Jiumo_MJ_Server_Response_Restart_New_NJu_Game_Success_All_Status vote;
    for (int chair = 0; chair < kMaxChairs; ++chair) {
        // Chairs beyond the room's seats are reported as left, like free ones. The range test
        // comes first so that seats_ is not read past its end.
        const bool seated = chair < rules_.seats && seats_[chair].user;
        vote.status[chair] = !seated ? vote.kLeft : seats_[chair].agrees ? vote.kAgreed : 0;
    }
    broadcast(vote);
    if (everybodyAgrees()) restart();
}

void Room::restart() {
    // If the owner has gone, the first person in chair order takes over, and his cards pay for the
    // new round.
    if (chairOf(owner_->id) == kNoChair) owner_ = std::ranges::find_if(seats_, &Seat::isPerson)->user;
    if (owner_->roomCards < rules_.roomCards()) {
        CMD_Jiumo_Restart_Failure failure;
        failure.text.assign("房主的房卡不足,不能再来一局");
        broadcast(failure);
        return close();
    }

    phase_ = Phase::kWaiting;
    // A count of zero makes the next deal charge the cards again, and an empty hand_ makes the
    // owner the first dealer.
    handsDealt_ = 0;
    hand_.reset();
    // Fields not named here, such as the totals and the votes, return to their defaults. Computer
    // players start ready, while people have to say so again.
    for (Seat& seat : seats_) seat = {.user = seat.user, .computer = seat.computer, .ready = seat.computer};
    for (int chair = 0; chair < rules_.seats; ++chair) enter(chair);
}

}  // namespace localserver
