#pragma once

#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "localserver/play/Rules.h"
#include "mahjong/records/GamePlayRecords.h"
#include "mahjong/records/HandEndRecords.h"
#include "mahjong/records/TableRecords.h"

namespace localserver {

constexpr int kNoChair = -1;

enum class Action { kDraw, kDiscard, kPung, kKong, kWin, kPass };

/// What a player decides. Only a discard names its tile.
struct Move {
    Action action = Action::kPass;
    int tile = tiles::kNoTile;
};

/// Something that happened in a hand.
struct Step {
    Action action = Action::kPass;
    int chair = kNoChair;
    int fromChair = kNoChair;  ///< Whose tile it was; `chair` itself unless it was claimed.
    int tile = tiles::kNoTile;
    MJInsideOnShouPukeData meld{};  ///< The pung or kong as it now lies.
};

/// The decision that the hand waits for.
struct Prompt {
    int chair = kNoChair;
    int mask = 0;  ///< Of `action_mask`.
    int fromChair = kNoChair;
    int tile = tiles::kNoTile;
    bool robsKong = false;

    bool allows(int flags) const { return (mask & flags) != 0; }
    bool isClaim() const { return !allows(action_mask::kDiscard); }
};

/// One chair's tiles.
struct Holding {
    std::vector<int> hand;
    std::vector<int> discards;
    std::vector<MJInsideOnShouPukeData> melds;
    KongCounts kongs;
    int score = 0;  ///< Won or lost so far in this hand.

    /// The ids of the concealed tiles of one kind.
    std::vector<int> tilesOfKind(int kind) const;
};

struct Win {
    int chair = kNoChair;
    int fromChair = kNoChair;
    int tile = tiles::kNoTile;
    bool robbedKong = false;
    HandValue value{};
    std::vector<int> birds{};
    std::vector<int> hits{};

    bool selfDrawn() const { return chair == fromChair; }
};

/// The rules of one hand: wall, turns, claims and scores. It knows nothing of time, players or packets.
///
/// While `prompt()` is set, one chair must `play`; otherwise the next tile is taken with `draw`. Claims are offered to
/// one chair at a time, wins first, and the first win ends the hand.
class Hand {
public:
    static constexpr int kDealtTiles = 13;
    static constexpr int kWinPoints = 2;

    /// The same seed gives the same wall with any standard library.
    static std::vector<int> shuffledWall(const Rules& rules, std::mt19937& random);

    /// Deals from the front of `wall`, 13 tiles to each chair from chair 0. Its last tile is the one turned up.
    Hand(const Rules& rules, int dealer, const std::vector<int>& wall);

    const Prompt* prompt() const { return prompts_.empty() ? nullptr : &prompts_.front(); }
    /// Won, or the wall has run out.
    bool over() const { return win_ || (prompts_.empty() && tilesLeft() == 0); }

    /// Does nothing while a decision is awaited or the hand is over.
    void draw();
    /// False, and nothing changes, when the chair may not make that move now.
    bool play(int chair, Move move);

    const Rules& rules() const { return rules_; }
    int dealer() const { return dealer_; }
    int nextDealer() const;
    int wildKind() const { return wildKind_; }
    /// Not counting those kept back as bird tiles.
    int tilesLeft() const { return static_cast<int>(wall_.size()) - rules_.birds; }
    const std::vector<Holding>& holdings() const { return holdings_; }
    const std::vector<Step>& steps() const { return steps_; }
    const std::optional<Win>& win() const { return win_; }
    /// Did the dealer pay because everybody repeated his first discard?
    bool dealerWasFollowed() const { return dealerWasFollowed_; }

private:
    int after(int chair, int places = 1) const { return (chair + places) % rules_.seats; }
    int takeFromWall();
    /// A tile with which the chair can declare a kong in its own turn.
    std::optional<int> ownKongTile(int chair) const;
    std::optional<HandValue> valueWithClaim(int chair, int tile, bool onDiscard) const;

    bool discard(int chair, int tile);
    void offerWins(int fromChair, int tile, bool robsKong);
    void offerMelds(int fromChair, int tile);
    void claimMeld(const Prompt& claim, Action action);
    void declareKong(int chair);
    void addToPung(int chair, int tile);
    void pass(const Prompt& declined);
    void declareWin(const Prompt& offer);
    const MJInsideOnShouPukeData& expose(int chair, std::vector<int> ids, int fromChair);

    // Hand_Scoring.cpp
    void pay(int payer, int payee, int points);
    void collectFromAll(int payee, int points);
    void scoreFollowedDealer();
    void scoreWin(Win& win);

    Rules rules_;
    int dealer_;
    int wildKind_;
    std::deque<int> wall_;
    std::vector<Holding> holdings_;
    int nextToDraw_;
    std::deque<Prompt> prompts_;
    std::vector<Step> steps_;
    std::optional<Win> win_;
    bool dealerWasFollowed_ = false;
};

}  // namespace localserver
