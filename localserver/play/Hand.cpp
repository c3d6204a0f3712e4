/*
 * Runs a hand as a queue of prompts. `draw` gives a tile to the next chair and asks it; `play`
 * checks an answer against the front prompt and passes it to the method for that action. That
 * method changes the holdings, logs a step and either queues new prompts or leaves the queue
 * empty, so that `nextToDraw_` draws. An added kong is held back while others may rob it. Scoring
 * reads the holdings, the steps and the wall, so these must be up to date before it is called.
 */
#include "localserver/play/Hand.h"

#include <algorithm>
#include <iterator>

namespace localserver {
namespace {

using Meld = MJInsideOnShouPukeData;

// A template so that it serves const and changeable melds alike. The first tile is enough, as all
// tiles of a pung share one kind.
template <class Melds>
auto findPung(Melds& melds, int kind) {
    return std::ranges::find_if(
        melds, [&](const Meld& meld) { return meld.type == Meld::kPung && tiles::kindOf(meld.tiles[0]) == kind; });
}

}  // namespace

std::vector<int> Holding::tilesOfKind(int kind) const {
    std::vector<int> ids;
    std::ranges::copy_if(hand, std::back_inserter(ids), [&](int id) { return tiles::kindOf(id) == kind; });
    return ids;
}

std::vector<int> Hand::shuffledWall(const Rules& rules, std::mt19937& random) {
    std::vector<int> wall = rules.tileSet();
    // Written out because `std::shuffle` may use the generator differently in each library, while
    // the numbers of mt19937 are fixed by the standard. Each round settles the place `left - 1`.
    for (size_t left = wall.size(); left > 1; --left) std::swap(wall[left - 1], wall[random() % left]);
    return wall;
}

// The wall must hold 13 tiles for each seat and the birds besides; dealing does not check. The
// tile turned up stays in the wall.
Hand::Hand(const Rules& rules, int dealer, const std::vector<int>& wall)
    : rules_(rules),
      dealer_(dealer),
      wildKind_(rules.wildKind(wall.back())),
      wall_(wall.begin(), wall.end()),
      holdings_(rules.seats),
      nextToDraw_(dealer) {
    for (Holding& holding : holdings_) {
        for (int i = 0; i < kDealtTiles; ++i) holding.hand.push_back(takeFromWall());
    }
}

int Hand::nextDealer() const {
    if (!rules_.winnerDeals) return after(dealer_);
    // After a hand without a winner the dealer stays.
    return win_ ? win_->chair : dealer_;
}

int Hand::takeFromWall() {
    const int tile = wall_.front();
    wall_.pop_front();
    return tile;
}

void Hand::draw() {
    // The birds are never drawn: with 5 of them and 5 tiles in the wall, `tilesLeft` is 0 and the
    // hand is over.
    if (prompt() || over()) return;
    const int chair = nextToDraw_;
    const int tile = takeFromWall();
    Holding& holding = holdings_[chair];
    holding.hand.push_back(tile);
    steps_.push_back({Action::kDraw, chair, chair, tile});

    // This flag is also what marks the prompt as the chair's own turn rather than a claim.
    int mask = action_mask::kDiscard;
    if (rules_.valueOf(holding.hand, holding.melds, wildKind_, false)) mask |= action_mask::kWin;
    if (ownKongTile(chair)) mask |= action_mask::kKong;
    prompts_ = {{chair, mask, chair, tile}};
}

std::optional<int> Hand::ownKongTile(int chair) const {
    if (tilesLeft() == 0) return std::nullopt;  // No replacement tile.
    const Holding& holding = holdings_[chair];
    // A kong request names no tile, so the one drawn last goes first.
    const auto found = std::find_if(holding.hand.rbegin(), holding.hand.rend(), [&](int tile) {
        const int kind = tiles::kindOf(tile);
        // Either all four copies are concealed, or the tile extends a pung that already lies open.
        return kind != wildKind_ && (holding.tilesOfKind(kind).size() == tiles::kCopies ||
                                     findPung(holding.melds, kind) != holding.melds.end());
    });
    return found == holding.hand.rend() ? std::nullopt : std::optional(*found);
}

std::optional<HandValue> Hand::valueWithClaim(int chair, int tile, bool onDiscard) const {
    std::vector<int> hand = holdings_[chair].hand;
    hand.push_back(tile);
    return rules_.valueOf(hand, holdings_[chair].melds, wildKind_, onDiscard);
}

bool Hand::play(int chair, Move move) {
    if (!prompt() || prompt()->chair != chair) return false;
    // A copy, because the methods below clear or pop the queue that `prompt` points into.
    const Prompt asked = *prompt();
    // Discarding also turns down a win or kong offered in the same prompt.
    if (move.action == Action::kDiscard) return !asked.isClaim() && discard(chair, move.tile);

    // A chair that can only discard may not pass, or the hand would stand still.
    if (move.action == Action::kPass && asked.mask != action_mask::kDiscard) {
        pass(asked);
    } else if (move.action == Action::kWin && asked.allows(action_mask::kWin)) {
        declareWin(asked);
    } else if (move.action == Action::kKong && asked.allows(action_mask::kKong)) {
        asked.isClaim() ? claimMeld(asked, Action::kKong) : declareKong(chair);
    } else if (move.action == Action::kPung && asked.allows(action_mask::kPung)) {
        claimMeld(asked, Action::kPung);
    } else {
        return false;
    }
    return true;
}

bool Hand::discard(int chair, int tile) {
    // Fails before anything has changed if the chair does not hold the tile.
    if (std::erase(holdings_[chair].hand, tile) == 0) return false;
    holdings_[chair].discards.push_back(tile);
    steps_.push_back({Action::kDiscard, chair, chair, tile});
    // Reads the discard from the last step, so the step has to be logged first.
    scoreFollowedDealer();

    // Holds if everybody passes; a kong claim sets it anew.
    nextToDraw_ = after(chair);
    prompts_.clear();
    if (tiles::kindOf(tile) == wildKind_) return true;  // Nobody may claim a wild tile.
    // Wins are queued before melds, so a pung waits until each winner has declined.
    if (rules_.discardWins) offerWins(chair, tile, false);
    offerMelds(chair, tile);
    return true;
}

void Hand::offerWins(int fromChair, int tile, bool robsKong) {
    for (int chair = after(fromChair); chair != fromChair; chair = after(chair)) {
        // A robbed kong is valued like an own draw, so the limits on winning by a discard do not
        // apply.
        if (valueWithClaim(chair, tile, !robsKong)) {
            prompts_.push_back({chair, action_mask::kWin, fromChair, tile, robsKong});
        }
    }
}

void Hand::offerMelds(int fromChair, int tile) {
    for (int chair = after(fromChair); chair != fromChair; chair = after(chair)) {
        const size_t held = holdings_[chair].tilesOfKind(tiles::kindOf(tile)).size();
        // Three copies are left besides this one, so at most one chair can hold two.
        if (held < 2) continue;
        // One menu holds a chair's win and its melds, unless somebody else's win comes between them.
        if (prompts_.empty() || prompts_.back().chair != chair) prompts_.push_back({chair, 0, fromChair, tile});
        // A kong needs a replacement tile, so it is offered only while one is left.
        prompts_.back().mask |= action_mask::kPung | (held == 3 && tilesLeft() > 0 ? action_mask::kKong : 0);
    }
}

const Meld& Hand::expose(int chair, std::vector<int> ids, int fromChair) {
    Holding& holding = holdings_[chair];
    // A claimed tile is among the ids but not in the hand; erasing it does nothing.
    for (int id : ids) std::erase(holding.hand, id);
    const int type = ids.size() == tiles::kCopies ? Meld::kKong : Meld::kPung;
    const int index = static_cast<int>(holding.melds.size()) + 1;
    return holding.melds.emplace_back(Meld{index, std::move(ids), type, fromChair == chair, fromChair});
}

void Hand::claimMeld(const Prompt& claim, Action action) {
    std::vector<int> ids = holdings_[claim.chair].tilesOfKind(tiles::kindOf(claim.tile));
    // Someone who holds three keeps the third.
    if (action == Action::kPung) ids.resize(2);
    ids.insert(ids.begin(), claim.tile);
    // The claimed tile is the last one discarded, as nobody discards while claims are open.
    holdings_[claim.fromChair].discards.pop_back();
    steps_.push_back({action, claim.chair, claim.fromChair, claim.tile, expose(claim.chair, ids, claim.fromChair)});

    prompts_.clear();
    // After a pung the chair discards without drawing, and this prompt offers neither win nor
    // kong.
    if (action == Action::kPung) return prompts_.push_back({claim.chair, action_mask::kDiscard, claim.chair});
    nextToDraw_ = claim.chair;
    ++holdings_[claim.chair].kongs.claimed;
    ++holdings_[claim.fromChair].kongs.fed;
    // The discarder pays for the whole table: 3 points with four seats.
    pay(claim.fromChair, claim.chair, rules_.seats - 1);
}

void Hand::declareKong(int chair) {
    // Has a value because the prompt allowed a kong and the hand has not changed since.
    const int tile = *ownKongTile(chair);
    const std::vector<int> ids = holdings_[chair].tilesOfKind(tiles::kindOf(tile));
    prompts_.clear();
    // The same chair draws the replacement tile.
    nextToDraw_ = chair;
    if (ids.size() == tiles::kCopies) {
        steps_.push_back({Action::kKong, chair, chair, tile, expose(chair, ids, chair)});
        ++holdings_[chair].kongs.concealed;
        // With four seats this brings 6 points, and nobody is asked about robbing it.
        return collectFromAll(chair, 2);
    }
    // The tile stays in the hand until all who could rob it have passed; `addToPung` then moves
    // it.
    offerWins(chair, tile, true);
    if (prompts_.empty()) addToPung(chair, tile);
}

void Hand::addToPung(int chair, int tile) {
    Holding& holding = holdings_[chair];
    std::erase(holding.hand, tile);
    Meld& meld = *findPung(holding.melds, tiles::kindOf(tile));
    meld.type = Meld::kKong;
    meld.tiles.push_back(tile);
    steps_.push_back({Action::kKong, chair, chair, tile, meld});
    ++holding.kongs.added;
    collectFromAll(chair, 1);
}

void Hand::pass(const Prompt& declined) {
    steps_.push_back({Action::kPass, declined.chair, declined.fromChair, declined.tile});
    if (!declined.isClaim()) {
        // The turn goes on with the same prompt, reduced to the discard, so it cannot be passed
        // twice.
        prompts_.front().mask = action_mask::kDiscard;
        return;
    }
    prompts_.pop_front();
    if (declined.robsKong && prompts_.empty()) addToPung(declined.fromChair, declined.tile);
}

void Hand::declareWin(const Prompt& offer) {
    Holding& winner = holdings_[offer.chair];
    if (offer.isClaim()) {
        Holding& giver = holdings_[offer.fromChair];
        // A tile robbed from a kong is still in its owner's hand.
        std::erase(offer.robsKong ? giver.hand : giver.discards, offer.tile);
        winner.hand.push_back(offer.tile);
    }
    prompts_.clear();
    steps_.push_back({Action::kWin, offer.chair, offer.fromChair, offer.tile});
    // Valued after the tile has joined the hand. Own-draw terms only lift limits, so a hand that
    // passed the test when offered has a value here too.
    win_ = Win{offer.chair, offer.fromChair, offer.tile, offer.robsKong,
               *rules_.valueOf(winner.hand, winner.melds, wildKind_, false)};
    // Works on the stored win, to which it adds the birds and hits.
    scoreWin(*win_);
}

}  // namespace localserver
