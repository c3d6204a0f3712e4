#pragma once

#include <optional>
#include <string>
#include <vector>

#include "mahjong/logic/MJGameLogicManager.h"
#include "mahjong/records/RoomOptionRecords.h"

namespace localserver {

/// What a winning hand is called and what it is worth.
struct HandValue {
    int multiplier = 1;
    std::vector<std::string> names;
};

/// The options of a room, decoded.
struct Rules {
    enum class Wild { kNone, kWhiteDragon, kRedDragon, kTurnedUp };

    /// Nothing for a rule set that is not dealt here, or for numbers that no create-room screen sends.
    static std::optional<Rules> from(const MJ_Room_Create_Basic_Paras& options);
    static bool dealsRuleSet(int ruleSet);
    /// Melds and a pair, seven pairs and thirteen orphans.
    static const MJGameLogicManager::IntSet& winningMethods();

    MJ_Room_Create_Basic_Paras options;
    int hands = 0;
    int seats = 0;
    int birds = 0;
    bool discardWins = false;
    bool winnerDeals = false;
    bool autoPlay = false;
    bool noWinds = false;
    bool noHonours = false;
    bool followDealer = false;       ///< The dealer pays when everybody repeats his first discard.
    bool bigHandsDouble = false;     ///< Special hands pay twice their multiplier.
    bool plainNeedsOwnDraw = false;  ///< A hand without a multiplier cannot win on a discard.
    Wild wild = Wild::kNone;
    bool doubleWithoutWilds = false;
    bool fourWildsWin = false;

    int roomCards() const { return (hands + 3) / 4; }
    /// Every tile in play, ascending.
    std::vector<int> tileSet() const;
    /// The wild kind of a hand in which `turnedUp` is the tile shown; 0 for none.
    int wildKind(int turnedUp) const;
    /// Nothing when the tiles do not win.
    std::optional<HandValue> valueOf(const std::vector<int>& hand, MJGameLogicManager::Melds melds, int wildKind,
                                     bool onDiscard) const;

    /// The two blocks of the rules pop-up.
    std::vector<std::string> ruleLines() const;
    std::vector<std::string> multiplierLines() const;
};

}  // namespace localserver
