// A bad network and wild fingers, hand after hand. Spells of mischief alternate with calm, in which the person must
// get back into play and find the server's table on the screen.
//
// SOAK_HANDS and SOAK_SEED choose the run. SOAK_TRACE=1 tells of each mischief.

#include <malloc.h>

#include "app/startup/GameApplication.h"
#include "engine/platform/Clock.h"
#include "localserver/hall/HallService.h"
#include "net/CNetWorkOpUtils.h"
#include "tests/game/WholeGameTest.h"
#include "tests/support/BadNetwork.h"

/// Null in a build without a sanitizer.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

using namespace engine;
using namespace localserver;

namespace {

constexpr int kShortRunHands = 6;
constexpr int kWarmUpHands = 20;
constexpr double kAllowedGrowth = 1.1;
/// Enough to notice a silent link, sit out a hand's end and open a new room.
constexpr double kRecoverySeconds = 120;

int setting(const char* name, int usual) {
    const char* text = getenv(name);
    return text ? atoi(text) : usual;
}

size_t heapBytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

class Soak : public WholeGameTest {
protected:
    struct Mischief {
        const char* name;
        double secondsBetween;  ///< On average.
        std::function<void()> make;
    };

    Soak() : WholeGameTest(seed) {
        // The fixture would keep every line.
        log::setObserver(
            [](log::Level level, const std::string& line) { EXPECT_NE(level, log::Level::Missing) << line; });
        afterFrame = [this] { countHands(); };
    }

    void makeMischief(double seconds) {
        network.delayUpTo(chance(0.7) ? between(0.05, 2) : 0);
        for (const double end = now() + seconds; now() < end; frame()) {
            if (every(0.7)) person.carryOn();
            if (every(5)) draw();
            for (const Mischief& mischief : mischiefs_) {
                if (!every(mischief.secondsBetween)) continue;
                if (traces_) std::printf("%8.2f %s, on %s\n", now(), mischief.name, whereabouts().c_str());
                ++made[mischief.name];
                mischief.make();
            }
        }
        network.delayUpTo(0);
        finger().touchCancelled();
    }

    /// Until the person is asked at a table that has had the time to catch up.
    bool recover() {
        for (const double end = now() + kRecoverySeconds; now() < end; step(0.5)) {
            if (serverUser().roomCards < 50) server.service<HallService>().changeRoomCards(serverUser(), 50);
            if (!person.table() || person.popUp() || !person.isInHand() || room().seats()[person.chair()].onAutoPlay) {
                person.carryOn();
            } else if (person.isAsked() && isAtRest()) {
                return true;
            }
        }
        return false;
    }

    /// Live heap bytes, textures and sounds included, less what the server and the Java side's double keep for good.
    size_t clientBytes() {
        java.forgetCalls();
        const size_t all = heapBytes();
        const PlayLog copy = server.service<RoomService>().log();
        return all - (heapBytes() - all);
    }

    std::string whereabouts() {
        const Node* top = person.popUp() ? person.popUp() : scene()->children().front().get();
        const std::string place = typeid(*top).name();
        if (!person.room()) return place + ", without a seat";
        return place + format(", phase %d, hand %d, step %zu%s", int(room().phase()), room().handsDealt(),
                              room().hand() ? room().hand()->steps().size() : 0, person.isAsked() ? ", asked" : "");
    }

    static inline const int seed = setting("SOAK_SEED", 1);
    BadNetwork network{server, uint32_t(seed)};
    int handsPlayed = 0;
    std::map<std::string, int> made;

private:
    double now() const { return std::chrono::duration<double>(Clock::steady() - start_).count(); }
    double between(double low, double high) { return low + (high - low) * random_() / random_.max(); }
    bool chance(double probability) { return between(0, 1) < probability; }
    bool every(double seconds) { return chance(frameSeconds / seconds); }
    Port anyPort() { return chance(0.7) ? Port::Room : chance(0.5) ? Port::Hall : Port::Voice; }
    Vec2 anywhere() { return {between(0, 1280), between(0, 720)}; }
    Vec2 onTheHand() { return {between(120, 1260), between(5, 150)}; }

    Vec2 onAnyButton() {
        const auto buttons = all<Button>();
        return buttons.empty() ? anywhere() : buttons[random_() % buttons.size()]->boundsOnScreen().middle();
    }

    bool isAtRest() {
        return network.isClear(Port::Room) && !room().seats()[person.chair()].away && !person.table()->hasActions() &&
               CNetWorkOpUtils::GetInstance()->GetThreadEventSize() == 0;
    }

    void countHands() {
        const bool inHand = person.isInHand();
        if (std::exchange(wasInHand_, inHand) && !inHand && person.room()) ++handsPlayed;
    }

    /// A finger that stays down while the game goes on.
    void linger(Vec2 from) {
        finger().touchBegan(from);
        step(between(0, 2));
        const Vec2 to = chance(0.5) ? from : anywhere();
        finger().touchMoved(to);
        step(between(0, 1));
        finger().touchEnded(to);
    }

    void visitTheBackground() {
        finger().touchCancelled();
        GameApplication().didEnterBackground();
        step(chance(0.8) ? between(0, 5) : between(5, 60));
        GameApplication().willEnterForeground();
    }

    const Clock::Duration start_ = Clock::steady();
    const bool traces_ = setting("SOAK_TRACE", 0);
    std::mt19937 random_{uint32_t(seed)};
    bool wasInHand_ = false;
    const std::vector<Mischief> mischiefs_{
        {"cut", 12, [this] { network.cut(anyPort()); }},
        {"refusal", 90, [this] { network.refuseFor(between(1, 12)); }},
        {"silence", 120, [this] { network.swallow(anyPort(), BadNetwork::Way(1 + random_() % 3)); }},
        {"stall", 60, [this] { network.hold(anyPort(), BadNetwork::Way(1 + random_() % 3), between(1, 12)); }},
        {"tap", 2, [this] { tap(anywhere()); }},
        {"tap on the hand", 1.5, [this] { tap(onTheHand()); }},
        {"tap on a button", 5, [this] { tap(onAnyButton()); }},
        {"drag", 6, [this] { drag(onTheHand(), anywhere()); }},
        {"long touch", 15, [this] { linger(chance(0.5) ? onTheHand() : onAnyButton()); }},
        {"back key", 8, [this] { press(Key::Back); }},
        {"background", 30, [this] { visitTheBackground(); }},
    };
};

TEST_F(Soak, ThePersonAlwaysFindsTheServersTableAgain) {
    const int hands = setting("SOAK_HANDS", kShortRunHands);
    ASSERT_TRUE(person.logIn() && person.createRoom({"cjfj_csgp", "guipai_chihu", "guipai_fangui"}));

    size_t warmBytes = 0, bytes = 0;
    int recoveries = 0, reportedHands = 0;
    for (std::mt19937 spells(seed); handsPlayed < hands; ++recoveries) {
        makeMischief(2 + spells() % 40);
        const bool recovered = recover();
        EXPECT_TRUE(recovered) << "stuck";
        if (recovered) expectTheServersTable();
        draw();
        EXPECT_TRUE(HasFailure() || person.move());
        if (HasFailure()) screenshot(format("soak_%d_failed", seed));
        ASSERT_FALSE(HasFailure()) << "seed " << seed << ", after " << handsPlayed << " hands, on " << whereabouts()
                                   << "; " << person.trouble();

        bytes = clientBytes();
        if (handsPlayed >= kWarmUpHands && warmBytes == 0) warmBytes = bytes;
        if (handsPlayed < reportedHands + kWarmUpHands) continue;
        reportedHands += kWarmUpHands;
        std::printf("seed %d: %d hands, %d recoveries, %.2f MB\n", seed, handsPlayed, recoveries, bytes / 1e6);
        std::fflush(stdout);
    }

    std::printf("seed %d: %s\n", seed, testing::PrintToString(made).c_str());
    if (hands <= kWarmUpHands) return;
    EXPECT_LE(bytes, kAllowedGrowth * warmBytes);
}

}  // namespace
