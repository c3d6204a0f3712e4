// A bad network and wild fingers, hand after hand. Spells of mischief alternate with calm, in which the person must
// get back into play and find the server's table on the screen.
//
// SOAK_HANDS and SOAK_SEED choose the run. SOAK_TRACE=1 tells of each mischief.

#include <malloc.h>

#include "app/startup/GameApplication.h"
#include "engine/platform/Clock.h"
#include "engine/render/Texture.h"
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
/// The heap is weighed over windows of this many hands, after the first window: one sample swings by a third with
/// what is on the screen, the median of a window by a few hundredths.
constexpr int kWindowHands = 20;
/// From the first window weighed to the last: a healthy run drifts by some 2 % at most, and 64 KB kept a hand adds
/// about 10 % by hand 100.
constexpr double kAllowedGrowth = 1.05;
/// Without the server's room moving on: enough to notice a silent link, sit out a hand's end and open a new room.
constexpr double kRecoverySeconds = 120;

int setting(const char* name, int usual) {
    const char* text = getenv(name);
    return text ? atoi(text) : usual;
}

size_t heapBytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks + mallinfo2().hblkhd;
}

/// Hands played, and the client's live heap bytes then.
using Weighing = std::pair<int, size_t>;

/// The weighings made while the `kWindowHands` hands after the first `handsBefore` were played.
std::vector<size_t> windowOf(const std::vector<Weighing>& weighings, int handsBefore) {
    std::vector<size_t> bytes;
    for (const auto& [hands, weighed] : weighings) {
        if (hands >= handsBefore && hands < handsBefore + kWindowHands) bytes.push_back(weighed);
    }
    std::ranges::sort(bytes);
    return bytes;
}

/// Of a window that holds a weighing: every recovery makes one, and a hand holds several.
double medianOf(const std::vector<Weighing>& weighings, int handsBefore) {
    const std::vector<size_t> bytes = windowOf(weighings, handsBefore);
    const size_t half = bytes.size() / 2;
    return bytes.size() % 2 ? bytes[half] : (bytes[half - 1] + bytes[half]) / 2.0;
}

std::string describe(const std::vector<Weighing>& weighings, int handsBefore) {
    const std::vector<size_t> bytes = windowOf(weighings, handsBefore);
    return format("hands %d to %d, heap %.2f MB (%.2f to %.2f)", handsBefore + 1, handsBefore + kWindowHands,
                  medianOf(weighings, handsBefore) / 1e6, bytes.front() / 1e6, bytes.back() / 1e6);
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

    /// Until the person is asked at a table that has had the time to catch up. The wait starts again whenever the
    /// room moves on: a link that is dead towards the server only comes to light once the server falls silent, and
    /// until then the server may play out a whole hand for the person.
    bool recover() {
        for (double end = now() + kRecoverySeconds; now() < end; step(0.5)) {
            if (const auto moved = roomProgress(); moved != std::exchange(progress_, moved)) {
                end = now() + kRecoverySeconds;
            }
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
    /// The texts that no node shows any more go first: the cache lets them pile up for a while.
    size_t clientBytes() {
        java.forgetCalls();
        Texture::purgeUnused();
        const size_t all = heapBytes();
        const PlayLog copy = server.service<RoomService>().log();
        return all - (heapBytes() - all);
    }

    std::string whereabouts() {
        const Node* top = person.popUp() ? person.popUp() : scene()->children().front().get();
        const std::string place = typeid(*top).name();
        if (!person.room()) return place + ", without a seat";
        std::string where = place + format(", phase %d, hand %d", int(room().phase()), room().handsDealt());
        if (const Hand* hand = room().hand()) {
            where += format(", step %zu, %d tiles left", hand->steps().size(), hand->tilesLeft());
        }
        if (person.isAsked()) return where + ", asked";
        const Prompt* awaited = room().awaited();
        if (!awaited) return where;
        const Seat& seat = room().seats()[awaited->chair];
        return where + format(", chair %d asked for %d%s%s%s", awaited->chair, awaited->mask,
                              seat.computer ? " (computer)" : "", seat.onAutoPlay ? " (on auto-play)" : "",
                              seat.away ? " (away)" : "");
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

    std::tuple<int, int, size_t> roomProgress() const {
        const Room* seated = person.room();
        if (!seated) return {-1, 0, 0};
        return {int(seated->phase()), seated->handsDealt(), seated->hand() ? seated->hand()->steps().size() : 0};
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
    std::tuple<int, int, size_t> progress_;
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

    std::vector<Weighing> weighings;
    int recoveries = 0;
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

        if (const int window = weighings.empty() ? 0 : weighings.back().first / kWindowHands;
            handsPlayed / kWindowHands > window) {
            std::printf("seed %d: %s, %d recoveries\n", seed, describe(weighings, window * kWindowHands).c_str(),
                        recoveries);
            std::fflush(stdout);
        }
        weighings.emplace_back(handsPlayed, clientBytes());
    }

    std::printf("seed %d: %s\n", seed, testing::PrintToString(made).c_str());
    // The first hands hold the start and are never weighed.
    const int early = kWindowHands, late = hands - kWindowHands;
    if (late < early + kWindowHands) return;
    const double earlyBytes = medianOf(weighings, early), lateBytes = medianOf(weighings, late);
    std::printf(
        "seed %d: the heap went from %.2f MB in hands %d to %d to %.2f MB in hands %d to %d, %+.1f %% (allowed "
        "%+.0f %%)\n",
        seed, earlyBytes / 1e6, early + 1, early + kWindowHands, lateBytes / 1e6, late + 1, hands,
        100 * (lateBytes / earlyBytes - 1), 100 * (kAllowedGrowth - 1));
    EXPECT_LE(lateBytes, kAllowedGrowth * earlyBytes) << "the client's heap grew";
}

}  // namespace
