/*
 * Feeds server packets to a mahjong table and checks which tile pictures appear on a layer, where,
 * and at what scale. Single tiles are built directly; for whole seats, a packet first changes the
 * model and a separate call on the seat then creates the sprites. A new deal also takes the old
 * sprites off the layer at once, before anything is redrawn.
 */
#include "tests/mahjong/TableModelTest.h"

using namespace engine;
using namespace table_packets;
using namespace testing;

namespace {

using TileSprites = TableModelTest;
using Group = MJInsideOnShouPukeData;
constexpr const char* kWildMark = "imges/majinag/result/laizi_tip_show.png";
constexpr const char* kLyingBack = "youxichang/pai/ui_beimian_dachu.png";

// The hundreds digit picks the suit, the tens digit the rank, and the last digit tells copies
// apart: 452 is suit 4, rank 5, copy 2, hence zm_feng_5. The view, 1 to 4, picks the folder and
// prefix.
TEST_F(TileSprites, PicturesGoBySuitRankAndView) {
    EXPECT_EQ(Tile::GetPukePaiSpriteImg(452, 1), "youxichang/pai/zm_feng_5.png");
    EXPECT_EQ(Tile::GetPukePaiSpriteImg(274, 2), "youxichang/pai/out/ui_t_mjb_7.png");
    EXPECT_EQ(Tile::GetPukePaiSpriteImg(193, 3), "youxichang/pai/right/ui_mjyw_9.png");
    EXPECT_EQ(Tile::GetPukePaiSpriteImg(311, 4), "youxichang/pai/left/ui_mjzt_1.png");
    // Numbers that name no tile fall back to the plain back: 101 has rank 0, 481 a rank that suit
    // 4 lacks, 511 an unknown suit.
    for (int noTile : {-1, 6, 101, 481, 511, INT_MIN}) {
        EXPECT_EQ(Tile::GetPukePaiSpriteImg(noTile, 1), "youxichang/pai/ui_beimian.png");
    }
    EXPECT_EQ(Tile::GetPukePaiSpriteImg(111, 5), "youxichang/pai/ui_beimian.png");
}

TEST_F(TileSprites, HitAreasAreInsetFromTheBody) {
    const auto tile = Tile::NewInstance(111, layer, Tile::kStanding, 1);
    tile->SetPosition({300, 60});
    tile->setScale(2);
    const Vec2 corner = Vec2{300, 60} + shownPicture("youxichang/game8.png")->size().middle();
    // Select reaches to 2 units from the right edge, SmallSelect to 20 from the right and top;
    // each pair brackets its border by one unit.
    EXPECT_TRUE(tile->Select(corner - Vec2{2, 0}));
    EXPECT_FALSE(tile->Select(corner - Vec2{1, 0}));
    EXPECT_TRUE(tile->SmallSelect(corner - Vec2{20, 20}));
    EXPECT_FALSE(tile->SmallSelect(corner - Vec2{20, 19}));
    EXPECT_EQ(tile->GetTouchSelectRect().top(), corner.y - 3);
    EXPECT_FALSE(Tile::NewInstance(111, nullptr, Tile::kStanding, 1)->Select({0, 0}));
}

TEST_F(TileSprites, TheWildMarkIsPlacedByTheScaleItIsMadeAtAndScaledLikeEveryPart) {
    auto tile = Tile::NewInstance(111, layer, Tile::kStanding, 1);
    tile->setScale(0.5);
    tile->SetIsLaziShow(true);
    Sprite* mark = shownPicture(kWildMark);
    const Vec2 corner = shownPicture("youxichang/game8.png")->size().middle();
    // The place is worked out from the tile's scale when the mark is made, and 0.55 is that 0.5
    // enlarged by a tenth. A later setScale overwrites the mark's scale with plain 1.1 but leaves
    // its place alone.
    EXPECT_EQ(mark->position(), (corner - Vec2{18, 22}) * 0.5f);
    EXPECT_FLOAT_EQ(mark->scale().x, 0.55f);
    tile->setScale(1.1f);
    EXPECT_EQ(mark->position(), (corner - Vec2{18, 22}) * 0.5f);
    EXPECT_FLOAT_EQ(mark->scale().x, 1.1f);
}

TEST_F(TileSprites, ARebuildReplacesEveryPartAndDestructionRemovesThem) {
    auto tile = Tile::NewInstance(111, layer, Tile::kStanding, 1);
    tile->SetIsLaziShow(true);
    tile->ResetValue(222, layer, Tile::kLying);
    frame();
    // Scaling reaches the parts the tile holds, so a pointer left over to the old face or mark
    // would be used here.
    tile->setScale(0.5);
    EXPECT_THAT(layer->children(), SizeIs(1));
    EXPECT_THAT(all<Sprite>(), ElementsAre(face(222, Tile::kLying)));
    tile.reset();
    EXPECT_THAT(layer->children(), IsEmpty());
}

TEST_F(TileSprites, AHiddenHandStandsAsBacksThatOverlapTowardsTheOwnSeat) {
    enterFullTable(0, 4);
    feed(deal(0, 4, {111, 121}));
    MJNetChairInfo& right = seat(1);
    right.RegenerateInHandPukeLayer(layer, false, 0);
    const auto backs = sprites("youxichang/pai/ui_you.png");
    ASSERT_THAT(backs, SizeIs(13));
    std::vector<int> depths;
    for (int i = 0; i < 13; ++i) {
        const Node* tile = backs[12 - i]->parent();  // Drawn from the lowest z up.
        EXPECT_EQ(tile->position(), right.GetTablePukeIndexStartPostion(i, false)) << i;
        EXPECT_EQ(backs[12 - i]->scale().x, 1) << i;
        depths.push_back(tile->zOrder());
    }
    // Index 0 gets z 51 and index 12 gets 51 - 12 = 39, so a tile covers the edge of the next one.
    EXPECT_EQ(depths.front(), 51);
    EXPECT_EQ(depths.back(), 39);
    EXPECT_TRUE(std::ranges::is_sorted(depths, std::greater{}));
}

TEST_F(TileSprites, DiscardsLieInTheViewAndScaleOfTheirSeat) {
    const struct {
        int chair, view;
        float scale;
    } cases[] = {{0, Tile::kLying, 0.9f}, {1, Tile::kFromRight, 1}, {2, Tile::kLying, 0.9f}, {3, Tile::kFromLeft, 1}};
    enterFullTable(0, 4);
    for (const auto& c : cases) {
        // Gives 211, 221, 231 and 241, a different kind for each chair, so that face() cannot find
        // another seat's discard.
        const int tile = 211 + 10 * c.chair;
        feed(discards(c.chair, {tile}));
        seat(c.chair).ReCreateAllOutsidePuke(layer);
        const Sprite* shown = face(tile, c.view);
        ASSERT_NE(shown, nullptr) << c.chair;
        EXPECT_EQ(shown->scale().x, c.scale) << c.chair;
        EXPECT_EQ(shown->parent()->position(), seat(c.chair).GetOutsidePuke_Value_Position(0)) << c.chair;
    }
}

TEST_F(TileSprites, ConcealedKongsAreFaceDownAsTheRuleSetSays) {
    const struct {
        int ruleSet, type;
        size_t backs;
    } cases[] = {{31, Group::kKong, 1}, {121, Group::kKong, 4}, {121, Group::kFourWindsKong, 0}};
    for (const auto& c : cases) {
        enterFullTable(0, 4, c.ruleSet);
        feed(melds(0, {{1, c.type, 1, -1, 4, {191, 192, 193, 194}}}));
        seat(0).ReCreateAllInsidePuke(layer);
        ASSERT_THAT(sprites(kLyingBack), SizeIs(c.backs));
        // The row lies at y 60, so 74 is the fourth tile, stacked on the middle one: the single
        // back under rule set 31 and the last drawn of four under 121.
        if (c.backs) EXPECT_THAT(placeOf(sprites(kLyingBack).back()), IsAt(203, 74));
    }
}

TEST_F(TileSprites, NanningTintsTheTileTakenFromAnotherPlayer) {
    const auto tinted = [&] {
        seat(0).ReCreateAllInsidePuke(layer);
        std::vector<Vec2> places;
        for (Sprite* sprite : all<Sprite>()) {
            if (sprite->color() == Color{255, 255, 0}) places.push_back(placeOf(sprite));
        }
        return places;
    };
    enterFullTable(0, 4, rule_set::kNanning);
    feed(melds(0, {{1, Group::kPung, 0, 2, 3, {111, 112, 113}},
                   {2, Group::kKong, 0, 2, 4, {121, 122, 123, 124}},
                   {3, 1, 0, 3, 3, {211, 221, 231}},
                   {4, Group::kPung, 0, 3, 3, {311, 312, 313}}}));
    // The tinted place shows who gave the tile: chair 2 gives the middle one at 203, or in the
    // kong the stacked one at 203 + 139 = 342, and chair 3 the left one of the last group. The run
    // stays untinted although its tile came from chair 3.
    EXPECT_THAT(tinted(), UnorderedElementsAre(IsAt(203, 60), IsAt(342, 74), IsAt(577, 60)));
    feed(options(rule_set::kChaoshan));
    EXPECT_THAT(tinted(), IsEmpty());
}

TEST_F(TileSprites, WildTilesAreMarkedAndARaisedKindIsDimmedOnTheTable) {
    enterFullTable(0, 4, rule_set::kRedDragonWild);
    feed(deal(0, 4, {111, 451, 452, 211}));
    feed(discards(1, {212, 221}));
    feed(melds(2, {{1, 1, 0, 1, 3, {213, 222, 231}}}));
    for (int chair = 0; chair < 4; ++chair) seat(chair).RecreateAllPukeLayers(layer);
    EXPECT_THAT(sprites(kWildMark), SizeIs(2));

    table().Change_Show_Out_Puke_Same_NormalValue_Puke(211);
    std::vector<Vec2> dimmed;
    for (Node* overlay : all<ColorLayer>()) dimmed.push_back(placeOf(overlay));
    // Asked for 211, the table dims the copies lying on it, 212 among the discards and 213 in the
    // meld, but not 211 in the hand.
    EXPECT_THAT(dimmed, UnorderedElementsAre(IsAt(1090, 230), IsAt(880, 630)));
    table().Change_Show_Out_Puke_Same_NormalValue_Puke(0);
    EXPECT_THAT(all<ColorLayer>(), IsEmpty());
}

TEST_F(TileSprites, NothingOfAHandSurvivesIntoTheNext) {
    enterFullTable(0, 4);
    feed(deal(0, 4, {111, 121}));
    feed(discards(0, {211}));
    feed(melds(0, {{1, Group::kPung, 0, 2, 3, {311, 312, 313}}}));
    seat(0).Add_Need_Buhua_Inside_Data(1, 11, {461});
    seat(0).RecreateAllPukeLayers(layer);
    // Two hand tiles, one discard, three meld tiles and the added 461 make 7.
    EXPECT_THAT(layer->children(), SizeIs(7));

    feed(deal(0, 4, {131}));
    EXPECT_THAT(layer->children(), IsEmpty());
    seat(0).RecreateAllPukeLayers(layer);
    EXPECT_THAT(layer->children(), SizeIs(1));
}

}  // namespace
