#pragma once

#include "createroom/options/Option.h"

/// The words that the create-room pages are described in.
namespace options {

using Paras = MJ_Room_Create_Basic_Paras;
using Names = std::vector<std::string>;
using Choices = std::vector<Option::Choice>;

constexpr int32_t kFourPlayers = 4;

/// The values of `wildKind`.
enum WildKind : int32_t { kNoWild, kWhiteDragonWild, kRedDragonWild, kTurnedUpWild };

/// How many of 8, 16, 24 and 48 hands a page offers, by the room cards that each is shown to cost.
using Prices = std::vector<int>;
inline const Prices kUsualPrices{2, 4, 6, 12};
inline const Prices kShortRoomPrices{2, 4};

/// The widget names of the groups that nearly every page has. The layouts come with four families of them.
struct Widgets {
    Names hands;
    std::string roomCards;
    Names winType{}, birdTiles{}, wildKind{}, wildBoxes{};
};
extern const Widgets kPlainWidgets, kWildPageWidgets, kPushDownWidgets, kConcealedWidgets;
inline const Names kDealerBoxes{"CheckBox_lunzhuang", "CheckBox_hupaizuozhuang"};
inline const Names kHonourBoxes{"guipai_wanfa_wuzi", "guipai_wanfa_wufeng"};

// The kinds. A radio group and a one-of group start on their first choice, the others clear.

Option radio(Option::Field field, Choices choices);
Option oneOf(Option::Field field, Choices choices);
/// A check box that adds `bit` while it is ticked.
Option flag(Option::Field field, const std::string& box, int32_t bit);

// The options that several rule sets have.

Option hands(const Widgets& widgets, const Prices& prices = kUsualPrices);
/// The buttons stand for 4, 3 and 2 players.
Option players(const Names& buttons);
/// Starts on self-drawn wins only.
Option winType(const Widgets& widgets);
/// Starts on two tiles.
Option birdTiles(const Widgets& widgets);
/// The deal rotates, or the winner deals; the rule sets differ in the bit that says so.
Option dealerRule(const Names& boxes, int32_t winnerDealsBit);
/// Without honour tiles, without wind tiles, or with both.
Option honoursAndWinds(const Names& boxes);
Option wildKind(const Widgets& widgets, Option::Kind kind = Option::Kind::Radio);
Option doubleWithoutWilds(const Widgets& widgets);
Option fourWildsWin(const Widgets& widgets);

}  // namespace options
