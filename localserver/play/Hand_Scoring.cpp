#include <algorithm>

#include "localserver/play/Hand.h"

namespace localserver {
namespace {

/// The seat that a bird tile points at, counted from the dealer: ones, fives, nines and East are his, twos, sixes,
/// South and the red dragon the next player's, and so on.
int placeOfBird(int tile) {
    const int kind = tiles::kindOf(tile);
    return kind >= tiles::kRedDragon ? kind - tiles::kRedDragon + 1 : (tiles::rankOf(kind) - 1) % kMaxChairs;
}

}  // namespace

void Hand::pay(int payer, int payee, int points) {
    holdings_[payer].score -= points;
    holdings_[payee].score += points;
}

void Hand::collectFromAll(int payee, int points) {
    for (int payer = after(payee); payer != payee; payer = after(payer)) pay(payer, payee, points);
}

void Hand::scoreFollowedDealer() {
    if (!rules_.followDealer) return;
    const bool followed = std::ranges::all_of(holdings_, [&](const Holding& holding) {
        return holding.melds.empty() && holding.discards.size() == 1 &&
               tiles::kindOf(holding.discards[0]) == tiles::kindOf(steps_.back().tile);
    });
    if (!followed) return;
    dealerWasFollowed_ = true;
    collectFromAll(dealer_, -1);
}

void Hand::scoreWin(Win& win) {
    win.birds.assign(wall_.begin(), wall_.begin() + rules_.birds);
    const int place = after(win.chair, rules_.seats - dealer_);
    for (int bird : win.birds) {
        if (placeOfBird(bird) == place) win.hits.push_back(bird);
    }

    const int points = kWinPoints * win.value.multiplier * (1 + static_cast<int>(win.hits.size()));
    if (win.selfDrawn()) return collectFromAll(win.chair, points);
    // Whoever has a kong robbed pays for the whole table.
    pay(win.fromChair, win.chair, win.robbedKong ? points * (rules_.seats - 1) : points);
}

}  // namespace localserver
