// Plays the steps of the hand. Every animation ends within 0.9 s, so automatic play loses no tick.

#include "app/BackGroundSoundUtils.h"
#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "lobby/replay/HuiFangMJTable.h"
#include "lobby/replay/HuifangMJPlayResultLayer.h"
#include "table/AnimationSteps.h"

using namespace engine;

namespace {

using Self = HuifangMJPlayResultLayer;
using Sound = BackGroundSoundUtils;
using Meld = MJInsideOnShouPukeData;
using steps::Tile;

constexpr double kMoveSeconds = 0.2;
constexpr float kLyingScale = 0.9f;
/// A discard sets out from above its place in the hand.
constexpr Vec2 kDiscardLift{0, 40};

/// A meld's flag, as a replay tells its kongs apart.
enum KongFlag { kNoKong = 0, kConcealedKong, kAddedKong, kClaimedKong };

ActionPtr moveTile(const Tile& tile, Vec2 target) {
    return act::on(tile.GetLayer(), act::moveTo(kMoveSeconds, target));
}

/// Takes the tiles of a new meld from where they were.
void gather(const std::vector<int>& meld, MJNetChairInfo& seat, MJNetChairInfo& source, int discard) {
    source.FindRemove_OutedSide_Puke_And_Remove_Value(discard);
    seat.RemoveInhandValueList(meld);
}

}  // namespace

struct HuifangMJPlayResultLayer::ClaimStyle {
    const char* icon;
    int iconZ;
    Sound::CallKind call;
};

void HuifangMJPlayResultLayer::onMenuForwards() {
    if (!idle_ || !table_) return;
    while (const ReplayStep* step = GetCurrentBofangDetail()) {
        ++nextStep_;
        if (step->action != ReplayStep::kUnseen) return play(*step);
    }
}

const ReplayStep* HuifangMJPlayResultLayer::GetCurrentBofangDetail() const {
    return nextStep_ < steps_.size() ? &steps_[nextStep_] : nullptr;
}

void HuifangMJPlayResultLayer::play(const ReplayStep& step) {
    if (step.action == ReplayStep::kBirds) return On_ZhuaNiao();
    if (step.action == ReplayStep::kEnd) return showEnd();

    Seat* seat = table_->GetChairInfoById(step.chair);
    if (!seat) return;
    if (step.action == ReplayStep::kDiscard) return OnUserCommonDapaiChuPai_Event(*seat, step.tile);
    if (step.action == ReplayStep::kDraw) return On_System_Fapai(*seat, step.tile);
    if (step.action == ReplayStep::kWin) return OnUserHupaiAction(*seat);

    Seat* source = table_->GetChairInfoById(step.fromChair);
    if (!source) return;
    if (step.action == ReplayStep::kPung) return On_PengPai_Action(*seat, *source, step);
    if (step.action == ReplayStep::kChow) return On_Eat_Action(*seat, *source, step);
    if (step.action == ReplayStep::kKong) return On_GangPai_Action(*seat, *source, step.tile);
}

void HuifangMJPlayResultLayer::animate(Actions animation) {
    idle_ = false;
    runAction(act::sequence(std::move(animation)));
}

ActionPtr HuifangMJPlayResultLayer::call(void (Self::*function)(Seat&), Seat& seat) {
    return act::call([this, function, &seat] { (this->*function)(seat); });
}

void HuifangMJPlayResultLayer::AdjuestChairOutsidePuke(Seat& seat) {
    seat.ReCreateAllOutsidePuke(this);
}

void HuifangMJPlayResultLayer::AdjuestInHandMjPuke(Seat& seat) {
    seat.RegenerateInHandPukeLayer(this, true, 0);
}

// Draws and discards

void HuifangMJPlayResultLayer::On_System_Fapai(Seat& seat, int tile) {
    seat.Add_Dipai_System_Puke_Value(tile);
    auto drawn = Tile::NewInstance(tile, this, Tile::kStanding, kMovingTileZ);
    drawn->SetPosition(seat.GetNewAddSystemDipaiDisplayPos_Start1());
    animate({
        act::delay(0.01),
        moveTile(*drawn, seat.GetNewAddSystemDipaiDisplayPos()),
        steps::clickSound(),
        steps::Delete_PukeInfo(std::move(drawn)),
        call(&Self::AdjuestInHandMjPuke, seat),
        act::call([this] { FD_CurrentActionEnd(); }),
    });
}

void HuifangMJPlayResultLayer::OnUserCommonDapaiChuPai_Event(Seat& seat, int tile) {
    auto held = seat.FindRemovePukeAndValueInfo(tile);
    seat.SetHasNeedDachuMJPuke(false);
    const Vec2 target = seat.AddPukeValue_To_Dachu_Outside_Value_List(tile);
    const Vec2 start = held ? held->GetPosition() : seat.GetNewAddSystemDipaiDisplayPos();
    auto thrown = steps::addHiddenTile(*this, tile, Tile::kLying, start + kDiscardLift, kMovingTileZ);
    thrown->setScale(kLyingScale);

    animate({
        steps::clickSound(),
        held ? act::on(held->GetLayer(), act::moveBy(kMoveSeconds, {0, 0.4f})) : act::delay(0),
        steps::Delete_PukeInfo(std::move(held)),
        steps::nameDiscard(seat, tile),
        steps::ShowMJPukeInfo(*thrown),
        moveTile(*thrown, target),
        steps::discardSound(),
        call(&Self::AdjuestChairOutsidePuke, seat),
        steps::Delete_PukeInfo(std::move(thrown)),
        call(&Self::FD_Dapai_Chupai_End, seat),
    });
}

void HuifangMJPlayResultLayer::FD_Dapai_Chupai_End(Seat& seat) {
    seat.ReOrderInhand_ValueList_On_Chupai_End();
    AdjuestInHandMjPuke(seat);
    seat.FD_Dapai_Chupai_End();
    discardMarker_->setPosition(seat.GetLast_Out_Side_Chupai_dapai_Puke_Position());
    discardMarker_->setVisible(true);
    FD_CurrentActionEnd();
}

// Claims

void HuifangMJPlayResultLayer::On_PengPai_Action(Seat& seat, Seat& source, const ReplayStep& step) {
    const std::vector<int> meld{step.tile, step.ownTiles[0], step.ownTiles[1]};
    gather(meld, seat, source, step.tile);
    seat.AddNewInsidePukeData(Meld::kPung, kNoKong, meld, source.GetChairID());
    showClaim({"youxichang/menu/ui_peng.png", kIconZ, Sound::kCallPung}, seat, source, step.tile);
}

void HuifangMJPlayResultLayer::On_Eat_Action(Seat& seat, Seat& source, const ReplayStep& step) {
    const std::vector<int> meld = seat.OrderPukeValueList({step.tile, step.ownTiles[0], step.ownTiles[1]});
    gather(meld, seat, source, step.tile);
    seat.AddNewInsidePukeData(Meld::kChow, kNoKong, meld, source.GetChairID());
    showClaim({"youxichang/menu/ui_chi.png", kIconZ, Sound::kCallChow}, seat, source, step.tile);
}

void HuifangMJPlayResultLayer::On_GangPai_Action(Seat& seat, Seat& source, int tile) {
    int pungIndex = 0;
    const std::vector<int> meld = seat.FindNeedGangAllValueList(tile, pungIndex);
    gather(meld, seat, source, tile);
    if (pungIndex != 0) {
        seat.AddInsidePukeData(pungIndex, Meld::kKong, kAddedKong, meld, 0);
    } else if (&source == &seat) {
        seat.AddNewInsidePukeData(Meld::kKong, kConcealedKong, meld, 0);
    } else {
        seat.AddNewInsidePukeData(Meld::kKong, kClaimedKong, meld, source.GetChairID());
    }
    showClaim({"youxichang/menu/ui_gang.png", kKongIconZ, Sound::kCallKong}, seat, source, tile);
}

void HuifangMJPlayResultLayer::showClaim(const ClaimStyle& style, Seat& seat, Seat& source, int tile) {
    auto claimed = Tile::NewInstance(tile, this, Tile::kLying, kMovingTileZ);
    claimed->setScale(kLyingScale);
    claimed->SetPosition(source.GetOutSideDachu_Puke_New_Position());
    Node* icon = addChildAt(make<Sprite>(style.icon), seat.GetAction_Center_Pt(), style.iconZ);
    animate({
        steps::PlayGameSound({.sex = seat.getSex(), .value = 1, .kind = style.call}),
        act::delay(0.3),
        steps::flyTo(std::move(claimed), seat.GetInSide_Add_Puke_New_Position()),
        call(&Self::endClaim, seat),
        act::delay(0.2),
        steps::remove(icon),
    });
}

void HuifangMJPlayResultLayer::endClaim(Seat& seat) {
    seat.RecreateAllPukeLayers_Huifang(this);
    FD_CurrentActionEnd();
}

// The end of the hand

void HuifangMJPlayResultLayer::OnUserHupaiAction(Seat& seat) {
    Node* icon = addChildAt(make<Sprite>("youxichang/menu/ui_hu.png"), seat.GetAction_Center_Pt(), kIconZ);
    Sound::GetInstance()->playChupaiSound(seat.getSex(), Sound::kCallWin, -1);
    animate({act::delay(0.5), steps::remove(icon), act::delay(0.4), act::call([this] { FD_CurrentActionEnd(); })});
}

void HuifangMJPlayResultLayer::On_ZhuaNiao() {
    constexpr int kFaceZ = 50, kMarkZ = 100;
    constexpr int kSpacing = 120;
    const Vec2 centre = VisibleRect::center();
    board_->addChildAt(make<Sprite>("imges/majinag/zhuaNiao/ui_zhuaniao_1.png"), centre + Vec2{0, 160}, kMarkZ);

    const std::vector<int> birds = tilesIn(header_.birds);
    Vec2 place{centre.x - std::ssize(birds) / 2 * kSpacing + kSpacing / 2, 400};
    for (const int bird : birds) {
        board_->addChildAt(make<Sprite>(getStr(bird)), place, kFaceZ);
        if (std::ranges::count(header_.hitBirds, bird) > 0) {
            board_->addChildAt(make<Sprite>("imges/majinag/zhuaNiao/ui_zhuaniao_2.png"), place, kMarkZ);
        }
        place.x += kSpacing;
    }
}

std::string HuifangMJPlayResultLayer::getStr(int tile) {
    const int suit = tile / 100, rank = tile % 100 / 10;
    const char* face = suit == 1   ? "youxichang/pai/zm_wan_%d.png"
                       : suit == 2 ? "youxichang/pai/zm_bing_%d.png"
                       : suit == 3 ? "youxichang/pai/zm_tiao_%d.png"
                                   : "youxichang/pai/zm_feng_%d.png";
    return format(face, rank);
}

void HuifangMJPlayResultLayer::showEnd() {
    board_->removeAllChildren();
    Label* label = make<Label>("游戏回放结束!", 40, Color{255, 0, 0});
    addChildAt(label, {VisibleRect::center().x, 360}, kEndLabelZ);
}
