/*
 * Runs the hands of a room as a chain of timed steps. Once everybody is ready, deal() starts a
 * hand; then proceed() draws if needed, ask() waits for a decision and play() applies it, until
 * the hand is over and endHand() settles it. Each step stores the next one in next_, so play waits
 * for one thing at a time. asking_ is true from ask() until a move is accepted, and moves at other
 * times are refused. What a client is sent about a hand goes through a HandPackets made for its
 * chair.
 */
#include "localserver/hall/HallService.h"
#include "localserver/play/ComputerPlayer.h"
#include "localserver/room/HandPackets.h"
#include "localserver/room/Room.h"
#include "room/RoomServiceRecords.h"
#include "table/SceneRecords.h"

namespace localserver {
namespace {

// The pauses follow the client's animations. It holds back each draw and each menu by 0.6 s of its own.
constexpr double kBeforeDeal = 0.8;
constexpr double kDealAnimation = 4.8;
constexpr double kWildReveal = 0.9;
constexpr double kBeforeHandEnd = 1.4;

// Only called for a hand that goes on; play() uses kBeforeHandEnd for one that is over.
double pauseAfter(Action action) {
    switch (action) {
        case Action::kDiscard: return 0.4;
        case Action::kPung: return 0.9;
        case Action::kKong: return 1.0;
        default: return 0;
    }
}

// Also paces people on auto-play. A pass is made at once, a claim takes 0.6 s and a move in one's
// own turn 1.2 s.
double thinkingTime(Move move, const Prompt& prompt) {
    if (move.action == Action::kPass) return 0;
    return prompt.isClaim() ? 0.6 : 1.2;
}

}  // namespace

// Needs a dealt hand, because hand_ is dereferenced for each viewer.
void Room::tellAll(const std::function<void(HandPackets&)>& send) const {
    forEachPerson([&](Session& session, int chair) {
        HandPackets packets(session, *hand_, chair);
        send(packets);
    });
}

void Room::setReady(int chair) {
    if (phase_ != Phase::kWaiting) return;
    // Computer players follow the first person: news of anybody's readiness brings up the client's ready button,
    // which must not happen while it still shows the last hand's end.
    for (int other = 0; other < rules_.seats; ++other) {
        Seat& seat = seats_[other];
        // exchange() sets the flag and yields the old value, so a seat that was ready already is
        // not announced again.
        if ((other == chair || seat.computer) && !std::exchange(seat.ready, true)) broadcast(statusRecord(other));
    }
    dealWhenReady();
}

void Room::dealWhenReady() {
    if (phase_ != Phase::kWaiting || !everybodyReady()) return;
    // Readiness is tested again when the pause ends, since somebody may have left or dropped out
    // meanwhile.
    next_ = server_.timers().pause(kBeforeDeal, [this] {
        if (everybodyReady()) deal();
    });
}

// Computer players alone never start a hand: at least one person must be ready. With auto-play, an
// absent player no longer holds up the deal from the second hand on, but the first hand waits for
// him. A chair in its default state is neither ready nor away, so an unfilled one blocks the deal.
bool Room::everybodyReady() const {
    const bool playsForAbsentees = rules_.autoPlay && handsDealt_ > 0;
    return std::ranges::any_of(seats_, [](const Seat& seat) { return seat.isPerson() && seat.ready; }) &&
           std::ranges::all_of(seats_,
                               [&](const Seat& seat) { return seat.ready || (seat.away && playsForAbsentees); });
}

void Room::deal() {
    // Must be read before emplace() destroys the last hand. Without one, at the start or after a
    // restart, the owner deals.
    const int dealer = hand_ ? hand_->nextDealer() : chairOf(owner_->id);
    hand_.emplace(rules_, dealer, Hand::shuffledWall(rules_, random_));
    phase_ = Phase::kPlaying;
    // The cards are taken when the count goes from 0 to 1, so a room dissolved before its first
    // deal costs nothing.
    if (++handsDealt_ == 1) server_.service<HallService>().changeRoomCards(*owner_, -rules_.roomCards());

    handLog_ = {
        .number = handsDealt_, .dealtAt = server_.options().now(), .dealer = dealer, .wildKind = hand_->wildKind()};
    // Copied now, because play changes the holdings.
    for (const Holding& holding : hand_->holdings()) handLog_.startTiles.push_back(holding.hand);

    // The client shows this count as the number of the running hand.
    forEachPerson([&](Session& session, int) { sendHandCount(session); });
    tellAll([&](HandPackets& packets) { packets.sendDeal(kRoomIndex, tableId_); });
    // 4.8 s, or 5.7 s when the hand has a wild kind to reveal.
    next_ = server_.timers().pause(kDealAnimation + (hand_->wildKind() ? kWildReveal : 0), [this] { proceed(); });
}

void Room::proceed() {
    if (hand_->over()) return endHand();
    // No prompt means that a tile must be drawn first. ask() dereferences the prompt, so the draw
    // has to leave one.
    if (!hand_->prompt()) {
        hand_->draw();
        tellAll([&](HandPackets& packets) { packets.sendStep(hand_->steps().back()); });
    }
    ask();
}

void Room::ask() {
    asking_ = true;
    turnDeadline_ = inSeconds(kTurnSeconds);
    const Prompt& prompt = *hand_->prompt();
    forEachPerson([&](Session& session, int chair) {
        // A turn is shown to everybody, a claim only to the player who has it; the others would
        // learn from it that he can use the tile.
        if (chair == prompt.chair || !prompt.isClaim())
            HandPackets(session, *hand_, chair).sendTurn(&prompt, kTurnSeconds);
    });

    const int chair = prompt.chair;
    if (seats_[chair].computer || seats_[chair].onAutoPlay) {
        // The move is chosen now and made after the pause, through the same play() as a person's
        // move.
        const Move move = computerMove(*hand_);
        next_ = server_.timers().pause(thinkingTime(move, prompt), [this, chair, move] { play(chair, move); });
    } else {
        next_ = server_.timers().after(kTurnSeconds, [this, chair] { onOverdue(chair); });
    }
}

void Room::play(int chair, Move move) {
    // An accepted move may add several steps or none. With 10 steps before and 12 after, the last
    // two are sent.
    const size_t stepsBefore = hand_ ? hand_->steps().size() : 0;
    // asking_ is tested first, so a request before the first deal never touches the empty hand_.
    if (!asking_ || !hand_->play(chair, move)) return refuse(chair, move.action);

    asking_ = false;
    const std::span steps = std::span(hand_->steps()).subspan(stepsBefore);
    forEachPerson([&](Session& session, int viewer) {
        HandPackets packets(session, *hand_, viewer);
        for (const Step& step : steps) packets.sendStep(step);
        // Until it hears otherwise, the mover's client takes it to be still his turn.
        if (viewer == chair) packets.sendTurn(nullptr, 0);
    });
    // The last step sets the pause, 0.4 s after a discard for example. A move that added no step
    // needs none.
    const double pause = hand_->over() ? kBeforeHandEnd : steps.empty() ? 0 : pauseAfter(steps.back().action);
    next_ = server_.timers().pause(pause, [this] { proceed(); });
}

void Room::refuse(int chair, Action action) {
    Session* session = sessionAt(chair);
    // During kPlaying a hand is sure to exist, which the packets below depend on. Computer players
    // have no session and stop here.
    if (!session || phase_ != Phase::kPlaying) return;
    // A client lays its discard on the table without waiting for the answer; for other moves it only hides its menu.
    if (action == Action::kDiscard) return enter(chair);
    // During a pause awaited() is null, and the client is told that nobody is asked. Otherwise it
    // gets the same prompt again with the seconds that remain.
    HandPackets(*session, *hand_, chair).sendTurn(awaited(), secondsUntil(turnDeadline_));
}

void Room::onOverdue(int chair) {
    if (rules_.autoPlay) {
        // The seat stays on auto-play for its later turns too, until the player cancels it or the
        // hand ends.
        setAutoPlay(chair, true);
        return play(chair, computerMove(*hand_));
    }
    broadcast(CMD_Jiumo_Wait_Timeout{.seconds = kPatienceSeconds});
    // asking_ stays true, so a late move still counts, and play() then puts its own pause in place
    // of this closing.
    next_ = server_.timers().after(kPatienceSeconds, [this] {
        finish(CMD_Jiumo_Table_Closed::kTimedOut);
        close();
    });
}

void Room::setAutoPlay(int chair, bool on) {
    seats_[chair].onAutoPlay = on;
    broadcast(CMD_MJ_GAME_Tuoguan_Status{seats_[chair].user->id, on});
}

void Room::cancelAutoPlay(int chair) {
    if (!seats_[chair].onAutoPlay) return;
    setAutoPlay(chair, false);
    // If his own decision is pending, asking again replaces the computer's planned move and gives
    // him the full 20 seconds.
    if (awaited() && awaited()->chair == chair) ask();
}

void Room::sendHand(Session& session, int chair) const {
    HandPackets packets(session, *hand_, chair);
    packets.sendSnapshot(awaited());
    packets.sendTurn(awaited(), secondsUntil(turnDeadline_));
    session.send(CMD_MJ_GAME_Tuoguan_Status{seats_[chair].user->id, seats_[chair].onAutoPlay});
}

void Room::endHand() {
    phase_ = Phase::kWaiting;
    addToTotals();
    handLog_.steps = hand_->steps();
    handLog_.win = hand_->win();
    for (const Holding& holding : hand_->holdings()) handLog_.scores.push_back(holding.score);
    // The log is moved away, and deal() fills a fresh one for the next hand.
    finishedHands_.push_back(std::move(handLog_));
    for (Seat& seat : seats_) seat.ready = seat.onAutoPlay = false;

    // 0 stands for a hand that nobody won.
    const uint32_t winnerId = hand_->win() ? seats_[hand_->win()->chair].user->id : 0;
    forEachPerson([&](Session& session, int chair) {
        HandPackets packets(session, *hand_, chair);
        packets.sendSummaries();
        sendTotals(session);
        sendHandCount(session);
        packets.sendEnd(winnerId);
    });
    if (handsDealt_ < rules_.hands) return;

    finish(CMD_Jiumo_Table_Closed::kFinished);
    // The absent players go after finish(), because a chair can be given up before the first hand
    // or after the last but not between hands.
    for (int chair = 0; chair < rules_.seats; ++chair) {
        if (seats_[chair].away) leave(chair);
    }
}

// Kongs and scores count for each chair, wins only for the winner's. The booleans add 0 or 1, so a
// self-drawn win raises both win counters by one.
void Room::addToTotals() {
    for (int chair = 0; chair < rules_.seats; ++chair) {
        const Holding& holding = hand_->holdings()[chair];
        const bool won = hand_->win() && hand_->win()->chair == chair;
        auto& totals = seats_[chair].totals;
        totals.userId = static_cast<int32_t>(seats_[chair].user->id);
        totals.wins += won;
        totals.selfDrawnWins += won && hand_->win()->selfDrawn();
        totals.concealedKongs += holding.kongs.concealed;
        totals.exposedKongs += holding.kongs.claimed + holding.kongs.added;
        totals.totalScore += holding.score;
    }
}

}  // namespace localserver
