#pragma once

#include "mahjong/model/MJNetTableInfo.h"
#include "tests/support/HeardSounds.h"
#include "tests/support/SignedInTest.h"

/// The table scene, with `roomService` playing a script. Change the room's fields, then call `openTable`.
/// With four chairs the player has chair 1, and chairs 2, 3 and 0 sit right, opposite and left.
class TableTest : public SignedInTest {
public:
    using Words = std::vector<int64_t>;

    static constexpr int kOwn = 1, kRight = 2, kTop = 3, kLeft = 0;
    static constexpr int kRoomIndex = 5;
    static constexpr const char* kRoomNumber = "246810";
    /// Waits for the six or nine of bamboo; can pung the five of bamboo and kong East.
    static inline const Words kReadyHand{111, 121, 131, 241, 251, 261, 351, 352, 371, 381, 411, 412, 413};

    static uint32_t userAt(int chair) { return chair == kOwn ? kUserId : 200000 + chair; }
    /// The odd chairs are men.
    static std::string nicknameAt(int chair);

    int tableId = 7;
    int chairs = 4;
    int seated = 4;  ///< The first so many chairs are taken.
    int ruleSet = 32;
    int handsPlayed = 0;
    uint32_t creator = kUserId;

    /// Fills the model as an entry screen would. `openTable` does it when the test has not.
    void takeSeat();
    /// Gives the model a packet that came before the scene.
    void receiveEarly(CMD_Command command, ByteView payload = {});
    /// Shows the table, and waits until its pump runs.
    void openTable();
    /// Opens the table and plays the deal of `kReadyHand` to its end. It is the left player's turn.
    void openAndDeal(int wildKind = 0);

    /// The service sends a packet, and the scene has it at once.
    void receive(CMD_Command command, ByteView payload = {});
    /// Everything of a re-entry but its end marker 4/120; with a hand, the snapshot of the player's turn to discard.
    void receiveReentry(const Words& hand = {});
    void receiveDeal(const Words& hand, int dealer = kLeft, int wildKind = 0);
    void receiveTurn(int chair, int mask, int fromChair = 0, int offerKind = 0, int tile = 0);
    void receiveDiscard(int chair, int tile, int handSize = 13);
    /// The player draws the tile and may then do what the mask says; waits for the animation.
    void drawTile(int tile, int mask = 1);
    /// Another player discards the tile, on which the mask offers claims; waits for the animation.
    void offerDiscard(int chair, int tile, int mask);

    MJNetTableInfo& table();
    MJNetChairInfo& seat(int chair) { return *table().GetChairInfoById(chair); }
    /// The scene has given up its table.
    bool hasLeft();
    /// The kinds that the own hand shows, from left to right.
    std::vector<int> shownHand();
    /// The rightmost shown hand tile of a kind.
    engine::Vec2 handTile(int kind);
    /// Raises that tile and taps it again.
    void discard(int kind);
    /// A shown picture under "youxichang/", or null.
    engine::Sprite* picture(const std::string& name) const { return shownPicture("youxichang/" + name); }

    HeardSounds sounds;

private:
    using Sink = std::function<void(CMD_Command, ByteView)>;

    void describeTable(bool started, const Sink& sink);
    std::map<float, int> handKindsByX();

    int connectionId_ = 0;
};
