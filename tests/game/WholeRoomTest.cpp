// Eight hands from the login to the hall, for each rule set and each number of seats.

#include "net/CNetWorkOpUtils.h"
#include "tests/game/WholeGameTest.h"

using namespace localserver;
using namespace rule_flag;

namespace {

constexpr int kHands = 8;

struct RoomCase {
    int ruleSet;
    int seats;
    /// The create-room screen offers these rule sets only for four, so somebody else opens the smaller rooms.
    std::vector<std::string> choices{};
    /// Bird tiles, win type and the first two rule words.
    std::vector<int64_t> ownersOptions{};
};

// A row with choices is opened by the person through the screen. A row without them is opened by
// the owner, and the person joins it by number.
const RoomCase kRooms[] = {
    {31, 4, {"cjfj_csmj", "cjfj_chihu", "cjfj_2ma"}},
    {32, 4, {"cjfj_csgp", "guipai_chihu", "guipai_fangui", "CheckBox_genzhuang"}},
    {33, 4, {"cjfj_tdh", "tuidaohu_fongzhongzuogui", "tuidaohu_wuma"}},
    {31, 3, {}, {4, 1, kChaoshanWinnerDeals, 0}},
    {32, 3, {}, {8, 2, kNoHonours, 1 | kFourWildsWin}},
    {33, 3, {}, {2, 1, kPushDownNoWinds, 3}},
    {31, 2, {}, {0, 2, 0, 0}},
    {32, 2, {}, {6, 2, kWinnerDeals | kBigAndSmallWins, 3 | kDoubleWithoutWilds}},
    {33, 2, {}, {4, 1, kFollowDealer, 0}},
};

class WholeRoom : public WholeGameTest, public testing::WithParamInterface<RoomCase> {
protected:
    // The seed differs for every row: rule set 31 with 4 seats gives 314, with 3 seats 313. Where
    // the owner opens the room, two chairs must stay free of computer players.
    WholeRoom() : WholeGameTest(10 * GetParam().ruleSet + GetParam().seats, GetParam().choices.empty() ? 2 : 1) {
        // Compares before the owner acts, so that the owner's move cannot come between a frame and
        // its comparison.
        afterFrame = [this] {
            compareAfterEachStep();
            if (owner) letTheOwnerPlay();
        };
    }

    bool takeASeat() {
        const RoomCase& wanted = GetParam();
        if (!wanted.choices.empty()) return person.createRoom(wanted.choices);
        // The first row for three seats becomes 31, 8, 3, 4, 1, kChaoshanWinnerDeals, 0.
        std::vector<int64_t> options{wanted.ruleSet, kHands, wanted.seats};
        std::ranges::copy(wanted.ownersOptions, std::back_inserter(options));
        return person.joinRoom(addOwner(options).room()->number());
    }

    void compareAfterEachStep() {
        // With events still waiting, the client is behind the server. Returning before the step
        // count is stored puts the comparison off to a later frame instead of losing it. After a
        // failure it stops, so one difference is not reported again at every step.
        if (!person.isInHand() || HasFailure() || CNetWorkOpUtils::GetInstance()->GetThreadEventSize() > 0) return;
        const size_t steps = room().hand()->steps().size();
        if (std::exchange(stepsSeen_, steps) == steps) return;
        expectTheServersModel();
        ++comparisons;
    }

    void expectEachScoreShown(engine::Node* dialog, const std::function<int(int chair)>& scoreOf) {
        std::vector<int> numbers, scores;
        for (const std::string& text : texts(dialog)) {
            char* end = nullptr;
            const int number = std::strtol(text.c_str(), &end, 10);
            // Takes a text only if all of it is a number: "-3" counts, "3/8" does not. The empty
            // text needs its own test, since strtol stops at its end as well.
            if (!text.empty() && *end == '\0') numbers.push_back(number);
        }
        for (int chair = 0; chair < room().rules().seats; ++chair) scores.push_back(scoreOf(chair));
        // Equal scores need as many texts: two chairs with 0 demand two zeros in the dialog.
        EXPECT_THAT(numbers, testing::IsSupersetOf(scores)) << testing::PrintToString(texts(dialog));
    }

    int comparisons = 0;

private:
    size_t stepsSeen_ = 0;
};

TEST_P(WholeRoom, IsPlayedByTouchWithTheServersTableOnTheScreen) {
    ASSERT_TRUE(person.logIn());
    ASSERT_TRUE(takeASeat());
    ASSERT_EQ(room().rules().options.SubGameType, GetParam().ruleSet);
    ASSERT_EQ(room().rules().seats, GetParam().seats);

    for (int hand = 1; hand <= kHands; ++hand) {
        ASSERT_TRUE(person.playHand([this] {
            if (!HasFailure()) expectTheServersTable();
        })) << "hand "
            << hand;
        expectTheServersScores();
        expectEachScoreShown(person.popUp(), [this](int chair) { return room().hand()->holdings()[chair].score; });
        ASSERT_FALSE(HasFailure()) << "hand " << hand;
    }
    // Eight hands must bring more than 80 comparisons, or the hook has mostly returned early and
    // proved little.
    EXPECT_GT(comparisons, 10 * kHands);

    ASSERT_TRUE(person.openSettlement());
    expectEachScoreShown(person.popUp(), [this](int chair) { return room().seats()[chair].totals.totalScore; });
    ASSERT_TRUE(person.leaveSettlement());
    EXPECT_FALSE(person.room());
    // The person who opens the room ends with 98 cards, and the one who joins the owner's room
    // keeps 100.
    EXPECT_TRUE(waitUntil([this] { return showsText(owner ? "100" : "98"); })) << "the room cards that are left";
}

// Gives names such as Rules31For4. They must be unique within the suite, so a second row with the
// same rule set and seats needs a longer name.
INSTANTIATE_TEST_SUITE_P(RuleSetsAndSeats, WholeRoom, testing::ValuesIn(kRooms), [](const auto& info) {
    return engine::format("Rules%dFor%d", info.param.ruleSet, info.param.seats);
});

}  // namespace
