// The win test against a search that copies its map at each step, and the slowest hint that a touch can ask for.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "mahjong/logic/MJGameLogicManager.h"
#include "tests/support/RandomHands.h"
#include "tests/support/StepByStepWinTest.h"

namespace {

using Logic = MJGameLogicManager;

constexpr double kLeastSpeedUp = 10;
constexpr double kScanLimitMicroseconds = 2000;

/// The best of several runs, which other work on the machine disturbs least.
template <class Work>
double microseconds(int runs, Work work) {
    // Larger than a real run takes, so the first run replaces it.
    double best = 1e18;
    while (runs-- > 0) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best =
            std::min(best, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

/// Fourteen tiles; the kinds come from the whole set, from one suit, or from bamboo and honours.
Logic::TileIds randomHand(std::mt19937& random, int wilds, int wildKind) {
    const std::pair<int, int> kindRanges[] = {{12, 47}, {21, 29}, {31, 47}, {41, 47}};
    const auto [lowest, highest] = kindRanges[random() % std::size(kindRanges)];
    Logic::TileIds hand = randomTiles(random, 14 - wilds, lowest, highest);
    // The wilds replace drawn tiles: with 4 wilds, 10 tiles are drawn and copies 1 to 4 of the
    // wild kind bring the hand to 14.
    for (int copy = 1; copy <= wilds; ++copy) hand.push_back(tiles::idOf(wildKind, copy));
    return hand;
}

bool dispatcherIsFastEnough(std::mt19937& random) {
    std::vector<Logic::CountedHand> hands;
    // The remainder gives 0 to 4 wilds, 200 hands of each. Counting happens here, outside the
    // timed work, so that only the win tests are compared.
    for (int i = 0; i < 1000; ++i) hands.push_back(Logic::countHand(randomHand(random, i % 5, 11), {{11, 1}}));
    const Logic::IntSet methods{{1, 1}, {2, 1}, {3, 1}};
    const double flat = microseconds(30, [&] {
        int winType;
        for (const auto& hand : hands) {
            // Keeps the compiler from dropping a call whose result is not used.
            benchmark::DoNotOptimize(Logic::Caculate_Can_Hupai_And_Fanshu(hand.counts, hand.wilds, winType, methods));
        }
    });
    const double copying = microseconds(30, [&] {
        for (const auto& hand : hands) benchmark::DoNotOptimize(stepbystep::winsNormally(hand.counts, hand.wilds));
    });
    std::printf("win test: %.3f us a hand, %.2f us when copying maps: %.1f times faster (target %.0f)\n",
                flat / hands.size(), copying / hands.size(), copying / flat, kLeastSpeedUp);
    // Both times cover all the hands, so their ratio needs no division: 500 us against 6000 us is
    // 12 times faster and passes.
    return copying / flat >= kLeastSpeedUp;
}

bool scanIsFastEnough(std::mt19937& random) {
    const Logic::IntSet wildSet{{11, 1}}, methods{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    double slowest = 0;
    for (int i = 0; i < 1000; ++i) {
        const Logic::TileIds hand = randomHand(random, 4, 11);
        // The best of five runs filters out disturbance for one hand, and the maximum over the
        // hands then keeps the one that is truly slowest.
        slowest =
            std::max(slowest, microseconds(5, [&] {
                         for (int discard : hand) {
                             // A fresh copy for each discard, since the loop is still walking
                             // through the hand.
                             Logic::TileIds rest = hand;
                             std::erase(rest, discard);
                             benchmark::DoNotOptimize(Logic::Caculate_InHandPuke_Expcet_Value_Left_Add_Can_Hupai_Data(
                                 0, rest, wildSet, {}, methods));
                         }
                     }));
    }
    std::printf("slowest scan of 14 discards with four wilds: %.0f us (limit %.0f)\n", slowest, kScanLimitMicroseconds);
    return slowest < kScanLimitMicroseconds;
}

}  // namespace

int main() {
    std::mt19937 random(1);
    // Stored before the && below, so that the scan runs and prints even when this test fails. Both
    // draw from one generator, so changing how many hands this test draws also changes the hands
    // that the scan gets.
    const bool dispatcher = dispatcherIsFastEnough(random);
    return scanIsFastEnough(random) && dispatcher ? 0 : 1;
}
