/*
 * Compares what the client holds and draws with the hand in the in-process server, which counts as
 * the truth. For the tiles, paint() turns the server's holdings into the expected TablePicture,
 * look() reads another from the drawn nodes, and the two are compared whole. The model is checked
 * first, because the expected places and the order of the own hand are read from the client's own
 * seats. The person must be seated, and except for the score check a hand must have been dealt;
 * the menu check also needs a prompt that the room is waiting on.
 */
#include "tests/game/WholeGameTest.h"

#include "mahjong/model/MJNetGamePlayLogic.h"
#include "mahjong/model/MJNetTableInfo.h"

using engine::format;
using engine::Node;
using engine::Sprite;
using engine::Vec2;
using namespace localserver;
using testing::UnorderedElementsAreArray;

namespace {

using Tile = MJNetTablePersonPukePai;

// The entered table is dereferenced as it comes, so call this only once the client has entered
// one.
MJNetTableInfo& model() {
    return *MJNetGamePlayLogic::GetInstance()->GetEnteredNetTable();
}

// Throws instead of returning null, so a chair that the client lacks ends the test with its number
// in the message.
const MJNetChairInfo& seat(int chair) {
    const MJNetChairInfo* found = model().GetChairInfoById(chair);
    if (!found) throw std::logic_error(format("the client has nobody on chair %d", chair));
    return *found;
}

// Turns melds into lines of text, so that a mismatch prints readably. The tile ids pass through a
// set, so their order within a meld does not count, while the order of the melds does.
std::vector<std::string> describe(const std::vector<MJInsideOnShouPukeData>& melds) {
    std::vector<std::string> lines;
    for (const auto& meld : melds) {
        lines.push_back(format("type %d, concealed %d, from %d: ", meld.type, meld.concealed, meld.sourceChair) +
                        testing::PrintToString(std::set(meld.tiles.begin(), meld.tiles.end())));
    }
    return lines;
}

/// The tiles on the table: the backs by picture, the own hand from left to right, and every other face by place.
struct TablePicture {
    std::map<std::string, int> backs;
    // Keyed by x, so that walking the map gives the hand from left to right.
    std::map<float, std::string> hand;
    // A multiset, so that a face drawn twice at one place differs from a face drawn once.
    std::multiset<std::string> faces;

    void addFace(const std::string& picture, Vec2 place) {
        faces.insert(format("%s at %g, %g", picture.c_str(), place.x, place.y));
    }
};

TablePicture look(const Node& table) {
    TablePicture seen;
    for (const Node* tile : table.children()) {
        for (const Node* part : tile->children()) {
            const auto* sprite = dynamic_cast<const Sprite*>(part);
            // Hidden sprites are skipped too, so a tile that is kept but not shown counts as
            // absent.
            if (!sprite || !sprite->isShown() || !sprite->picture().starts_with("youxichang/pai/")) continue;
            const std::string& picture = sprite->picture();
            if (picture.starts_with("youxichang/pai/ui_") || picture.ends_with("_bei.png")) {
                ++seen.backs[picture];
            } else if (picture.starts_with("youxichang/pai/zm_") && tile->position().y < 125) {
                // Appends, so two faces at the same x join into one long name and fail the
                // comparison, where an assignment would hide one of them. The height limit keeps a
                // face of the same kind higher up, such as the wild tile's at y 683, out of the
                // hand.
                seen.hand[tile->position().x] += picture;
            } else {
                seen.addFace(picture, tile->position());
            }
        }
    }
    return seen;
}

/// What lies open in front of a seat, and the backs of its hand.
void paint(TablePicture& picture, const MJNetChairInfo& seat, const Holding& holding) {
    struct Side {
        int view;
        const char *standingBack, *lyingBack;
    };
    // The bottom seat has no standing back, since its hand lies face up to the person and is
    // compared separately.
    static const std::map<int, Side> kSides{
        {screen_slot::kBottom, {Tile::kLying, nullptr, "youxichang/pai/ui_beimian_dachu.png"}},
        {screen_slot::kRight, {Tile::kFromRight, "youxichang/pai/ui_you.png", "youxichang/pai/right/ui_mjyb_bei.png"}},
        {screen_slot::kTop, {Tile::kLying, "youxichang/pai/ui_bei.png", "youxichang/pai/ui_beimian_dachu.png"}},
        {screen_slot::kLeft, {Tile::kFromLeft, "youxichang/pai/ui_zuo.png", "youxichang/pai/left/ui_mjzb_bei.png"}},
    };
    const Side& side = kSides.at(seat.GetRealIndex());
    // Assigning is enough here, because the three standing backs are different pictures. The lying
    // backs have to be counted up, as the bottom and top seats share one.
    if (side.standingBack) picture.backs[side.standingBack] = holding.hand.size();
    for (int i = 0; i < std::ssize(holding.discards); ++i) {
        picture.addFace(Tile::GetPukePaiSpriteImg(holding.discards[i], side.view),
                        seat.GetOutsidePuke_Value_Position(i));
    }
    for (int number = 0; number < std::ssize(holding.melds); ++number) {
        const auto& meld = holding.melds[number];
        // The first tile's face stands for the whole meld, which holds for melds of equal tiles.
        const std::string face = Tile::GetPukePaiSpriteImg(meld.tiles.front(), side.view);
        for (int i = 0; i < 3; ++i) picture.addFace(face, seat.GetInSide_Puke_Position(number, i));
        // A concealed meld shows three faces and one back. An open one of four shows a fourth
        // face, 14 above its place, and an open one of three shows nothing more.
        if (meld.concealed) {
            ++picture.backs[side.lyingBack];
        } else if (meld.tiles.size() == 4) {
            picture.addFace(face, seat.GetInSide_Puke_Position(number, 3) + Vec2{0, 14});
        }
    }
}

}  // namespace

WholeGameTest::WholeGameTest(uint32_t seed, int people) : LocalServerTest(InProcessServer::pacedOptions(seed, people)) {
    frameSeconds = 0.05;
}

// Asks for the room on every call, so the result follows the person from one room to the next.
// Without a seat it throws.
const Room& WholeGameTest::room() const {
    if (!person.room()) throw std::logic_error("the server has no seat for the person");
    return *person.room();
}

// A second call replaces the earlier owner, and references to that one then dangle.
RoomPlayer& WholeGameTest::addOwner(const std::vector<int64_t>& options) {
    owner.emplace(server, "房主").create(options);
    return *owner;
}

// Does nothing while the owner has no room, so it can run in every frame. The owner is taken to
// sit on chair 0.
void WholeGameTest::letTheOwnerPlay() {
    const Room* own = server.service<RoomService>().roomOf(owner->user.id);
    if (!own) return;
    // Once the server has marked the seat as ready, later frames send no further request.
    if (own->phase() == Room::Phase::kWaiting && !own->seats()[0].ready) owner->request({101, 1});
    if (own->awaited() && own->awaited()->chair == 0) owner->move();
}

void WholeGameTest::expectTheServersModel() {
    const Hand& hand = *room().hand();
    EXPECT_TRUE(model().getGameStarted());
    EXPECT_EQ(model().GetBankUserChairID(), hand.dealer());
    for (int chair = 0; chair < room().rules().seats; ++chair) {
        // Adds the hand, step and chair to every failure reported in this round of the loop.
        SCOPED_TRACE(format("hand %d, step %zu, chair %d", room().handsDealt(), hand.steps().size(), chair));
        const Holding& holding = hand.holdings()[chair];
        // The own tiles are compared one by one in any order. For the other chairs the check is
        // the number of tiles left in the hand.
        if (chair == person.chair()) {
            EXPECT_THAT(seat(chair).GetInHandPukeValueList(), UnorderedElementsAreArray(holding.hand));
        } else {
            EXPECT_EQ(seat(chair).GetLeftInhandPukeCount(), std::ssize(holding.hand));
        }
        EXPECT_EQ(seat(chair).discards(), holding.discards);
        EXPECT_EQ(describe(seat(chair).melds()), describe(holding.melds));
        EXPECT_EQ(seat(chair).getMoney(), room().seats()[chair].totals.totalScore);
    }
}

void WholeGameTest::expectTheServersTable() {
    expectTheServersModel();
    expectTheServersTiles();
    expectTheServersMenu();
    expectTheServersScores();
    // A superset, because the screen shows other texts as well.
    EXPECT_THAT(texts(), testing::IsSupersetOf({"房间号:" + room().number(),
                                                format("第 %d/%d 局", room().handsDealt(), room().rules().hands),
                                                format("剩余底牌:%d", room().hand()->tilesLeft())}));
    // The one-element list demands exactly one dealer's flag: a second one fails as much as a
    // missing or misplaced one.
    EXPECT_EQ(placesOfPicture("youxichang/animate/startgame/zhuangjia_flag.png"),
              std::vector{seat(room().hand()->dealer()).GetZhuangjia_Flag_Show_Pt()});
}

void WholeGameTest::expectTheServersTiles() {
    const Hand& hand = *room().hand();
    TablePicture expected;
    for (int chair = 0; chair < room().rules().seats; ++chair) paint(expected, seat(chair), hand.holdings()[chair]);
    // A wild kind of zero means that the hand has none, and then no face may lie at that place.
    if (hand.wildKind()) {
        expected.addFace(Tile::GetPukePaiSpriteImg(tiles::idOf(hand.wildKind()), Tile::kStanding), {255, 683});
    }
    const TablePicture seen = look(*person.table());
    EXPECT_EQ(seen.backs, expected.backs);
    EXPECT_THAT(seen.faces, testing::ContainerEq(expected.faces));

    // Compares the drawn order with the order in the client's model. The model check ignores
    // order, so this is where a badly sorted row shows up.
    std::vector<std::string> held, standing;
    for (const int tile : seat(person.chair()).GetInHandPukeValueList()) {
        held.push_back(Tile::GetPukePaiSpriteImg(tile, Tile::kStanding));
    }
    for (const auto& [x, picture] : seen.hand) standing.push_back(picture);
    EXPECT_EQ(standing, held);
}

void WholeGameTest::expectTheServersMenu() {
    using namespace action_mask;
    const Prompt& prompt = *room().awaited();
    // Pairs each picture with whether it must be on the screen, so a button too many fails like a
    // missing one. A win by robbing a kong has its own button in place of the usual one, and the
    // last three pictures must be gone during a hand.
    const std::pair<const char*, bool> buttons[] = {
        {"youxichang/menu/ui_peng.png", prompt.allows(kPung)},
        {"youxichang/menu/ui_gang.png", prompt.allows(kKong)},
        {"youxichang/menu/ui_hu.png", prompt.allows(kWin) && !prompt.robsKong},
        {"youxichang/menu/ui_qgh_1.png", prompt.robsKong},
        {"youxichang/menu/ui_guo.png", prompt.allows(kPung | kKong | kWin)},
        {"youxichang/touguan_menu.png", room().seats()[person.chair()].onAutoPlay},
        {"youxichang/btn_ysc_zhunbei_1.png", false},
        {"youxichang/btn_ysc_yaoqing_1.png", false},
        {"youxichang/ready_tip.png", false},
    };
    for (const auto& [picture, offered] : buttons) EXPECT_EQ(shownPicture(picture) != nullptr, offered) << picture;
}

// Panels may come in any order, but each must hold exactly the total and then the nickname. Every
// seat needs a user, as the nickname is read without a check.
void WholeGameTest::expectTheServersScores() {
    std::vector<std::vector<std::string>> expected, panels;
    for (const Seat& seat : room().seats()) {
        expected.push_back({std::to_string(seat.totals.totalScore), seat.user->nickname});
    }
    for (auto* panel : all<MJNetHouseChairLayer>()) panels.push_back(texts(panel));
    EXPECT_THAT(panels, UnorderedElementsAreArray(expected));
}
