// The start of a hand: the banner, the dealer's flag, the own tiles in four batches, and the wild tile.

#include "app/VisibleRect.h"
#include "table/AnimationSteps.h"
#include "table/SMaJiangGameLayer.h"
#include "table/TableLayering.h"

using namespace engine;

namespace {

// Four batches of four would cover positions 0 to 15, while a hand ends at 12, or at 13 for the
// dealer. The fourth batch is therefore cut short in FaMajiang_Fapai_TempPo.
constexpr int kBatches = 4;
constexpr int kBatchSize = 4;
// A position counted from 0, not a number of tiles: it marks the fourteenth tile and is also the
// last position that a batch may reveal.
constexpr int kDealersExtraTile = 13;
constexpr int kDropHeight = 60;
constexpr int kFirstTurnSeconds = 20;

/// Where the tile of that hand position lands.
Vec2 GetTempMJPukeFapaiEndPostion(int position) {
    // Position 12 lands at x = 160 + 80 * 12 = 1120. Position 13 lands at 1200 + 20 = 1220, and
    // the extra 20 sets the dealer's additional tile apart from the rest.
    return {160 + 80 * position + (position == kDealersExtraTile ? 20 : 0), 60};
}

// Joins frames 1 to 4 of both patterns into one list, so a single sprite runs through eight
// pictures without a break and is then removed.
ActionPtr playTwoRuns(Node* sprite, const char* firstPattern, const char* secondPattern) {
    auto pictures = steps::frames(firstPattern, 1, 4);
    std::ranges::move(steps::frames(secondPattern, 1, 4), std::back_inserter(pictures));
    return act::sequence({steps::show(sprite), steps::play(sprite, pictures, 0.1), steps::remove(sprite)});
}

}  // namespace

// Creates the whole hand hidden and keyed by position, then starts the chain that reveals it batch
// by batch. bDealing stays set from here until FD_FapaiAnimateEnd, the last step of that chain.
void SMaJiangGameLayer::OnGamePlayStartAnimate(TileIds tiles) {
    bDealing = true;
    // Positions are overwritten one by one below, so after a hand of 14 tiles a hand of 13 would
    // leave the old tile at position 13 in the map.
    ClearPrevFapaiTempPukeMap();
    for (int position = 0; position < std::ssize(tiles); ++position) {
        // The tile waits at y = 60 + 60 = 120, and the drop in its batch brings it down to 60.
        const Vec2 above = GetTempMJPukeFapaiEndPostion(position) + Vec2{0, kDropHeight};
        mapFapaiTempPuke[position] =
            steps::addHiddenTile(*this, tiles[position], Tile::kStanding, above, position + 11);
    }

    // Without a seat for the dealer's chair the target is the centre, where the flag starts, so
    // the sequence still runs and the flag just stays there.
    const MJNetChairInfo* dealer = seatAt(pNetTable->GetBankUserChairID());
    const Vec2 flagTarget = dealer ? dealer->GetZhuangjia_Flag_Show_Pt() : VisibleRect::center();
    pZhuangjiaFlag->setPosition(VisibleRect::center());
    pZhuangjiaFlag->setVisible(false);
    // The first batch is started from the end of this sequence, so no tile falls before the banner
    // has gone and the flag has reached its place.
    runAction(act::sequence({
        addStartBanner(),
        act::delay(0.2),
        steps::show(pZhuangjiaFlag),
        act::on(pZhuangjiaFlag, act::moveTo(0.4, flagTarget)),
        act::delay(0.2),
        act::call([this] { FaMajiang_Fapai_TempPo(1); }),
    }));

    ShowCurrentOpMenu(MenuMode::None);
    RefreshDatingShezhiMenu();
    ChangeCenterFangWeiShow();
}

// The three sprites are added at once, when the step is built, not when it runs. The returned step
// plays the banner first and then both side pictures together, and each sprite is removed after
// its last frame.
ActionPtr SMaJiangGameLayer::addStartBanner() {
    const auto add = [this](const char* picture, Vec2 position) {
        return steps::addHiddenSprite(*this, picture, position, table_z::kStartBanner);
    };
    Node* banner = add("youxichang/animate/startgame/ui_kaishi_1.png", {640, 300});
    Node* left = add("youxichang/animate/startgame/1_1.png", {600, 360});
    Node* right = add("youxichang/animate/startgame/3_1.png", {700, 360});
    // The two side pictures are shown by playTwoRuns when their turn comes; the banner has no such
    // step and must be visible from the start.
    banner->setVisible(true);
    return act::sequence({
        steps::play(banner, steps::frames("youxichang/animate/startgame/ui_kaishi_%d.png", 1, 4), 0.2),
        steps::remove(banner),
        act::spawn({
            playTwoRuns(left, "youxichang/animate/startgame/1_%d.png", "youxichang/animate/startgame/2_%d.png"),
            playTwoRuns(right, "youxichang/animate/startgame/3_%d.png", "youxichang/animate/startgame/4_%d.png"),
        }),
    });
}

// Batches count from 1, and each one starts the next when its tiles are down. Batch 2 takes
// positions 4 to 7; batch 4 starts at 12 and would end at 15, but is capped at 13.
void SMaJiangGameLayer::FaMajiang_Fapai_TempPo(int batch) {
    // The short delay also gives the spawn an action when no tile falls into this batch.
    Actions drops{act::delay(0.1)};
    const int first = kBatchSize * (batch - 1);
    const int last = std::min(first + kBatchSize - 1, kDealersExtraTile);
    for (const auto& [position, tile] : mapFapaiTempPuke) {
        if (position < first || position > last) continue;
        tile->SetVisible(true);
        // The move is relative, so it ends in the right place only because the tile was created
        // exactly kDropHeight above it.
        drops.push_back(act::on(tile->GetLayer(), act::moveBy(0.2, {0, -kDropHeight})));
    }

    // After the last batch the own tiles turn to their backs, the wild tile is shown, and the real
    // hands replace the temporary tiles. addWildReveal runs while this sequence is built, so its
    // hidden nodes exist before the batch has fallen.
    const ActionPtr next = batch < kBatches ? act::call([this, batch] { FaMajiang_Fapai_TempPo(batch + 1); })
                                            : act::sequence({
                                                  step(&SMaJiangGameLayer::FD_Fapai_Self_FuPai_Guizheng),
                                                  act::delay(1.0),
                                                  addWildReveal(),
                                                  step(&SMaJiangGameLayer::FD_FapaiAnimateEnd),
                                              });
    runAction(act::sequence({
        act::spawn(drops),
        steps::PlayGameSoundByName("music/majiang/common/audio_deal_card.mp3"),
        act::delay(0.1),
        next,
    }));
}

ActionPtr SMaJiangGameLayer::addWildReveal() {
    const int wildKind = pNetTable ? pNetTable->m_LaziNormalValue : 0;
    // A hand without a wild tile still needs a step for the caller's sequence, hence a short delay
    // rather than nothing.
    if (wildKind < 1) return act::delay(0.1);

    const float x = VisibleRect::center().x;
    auto tile = steps::addHiddenTile(*this, tiles::idOf(wildKind), Tile::kStanding, {x, 300}, table_z::kWildReveal);
    tile->SetIsLaziShow(true);
    Node* title = steps::addHiddenSprite(*this, "youxichang/ui_guipai.png", {x, 390}, table_z::kWildTitle);
    // A braced list is evaluated from left to right, so the showing step takes its reference to
    // the tile before std::move gives the tile up.
    return act::sequence({
        steps::ShowMJPukeInfo(*tile),
        steps::show(title),
        act::delay(1.0),
        steps::Delete_PukeInfo(std::move(tile)),
        steps::remove(title),
    });
}

void SMaJiangGameLayer::FD_Fapai_Self_FuPai_Guizheng() {
    for (auto& [position, tile] : mapFapaiTempPuke) {
        // The position must be read before the assignment below replaces the face-up tile with its
        // back.
        const Vec2 place = tile->GetPosition();
        tile = Tile::NewInstance(Tile::kOwnBack, this, Tile::kStanding, table_z::kTile);
        tile->SetPosition(place);
    }
}

// Ends the deal: the temporary tiles go first, then the seats lay out their hands from the model,
// and only then do the turn's countdown and menu start, so the animation costs the player no
// thinking time.
void SMaJiangGameLayer::FD_FapaiAnimateEnd() {
    bDealing = false;
    ClearPrevFapaiTempPukeMap();
    pTextShengdePaishu->setVisible(true);
    for (MJNetChairInfo* seat : seats()) {
        AdjuestInHandMjPuke(*seat);
        seat->ReCreateAll_Buhua_Puke(this);
    }
    OnControlChairChange(kFirstTurnSeconds);
    RefreshDDZGameMenuShow(true);
    RefreshShowLaiziPukeInfo();
}
