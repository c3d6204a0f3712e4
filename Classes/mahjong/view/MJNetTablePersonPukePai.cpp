/*
 * Draws one mahjong tile as a small group of sprites under a single holder node. ReCreatePukeLayer
 * makes or empties the holder, hangs it on a parent and lets buildParts choose the pictures from
 * the value and the view. The later calls work on the stored part pointers, which are set together
 * and cleared together, so without a holder they do nothing. The hit tests and the refitted
 * overlay both take their size from the body through bodyRect.
 */
#include "mahjong/view/MJNetTablePersonPukePai.h"

#include "engine/Engine.h"
#include "engine/scene/Warmup.h"
#include "mahjong/logic/Tiles.h"

using namespace engine;

namespace {

using Tile = MJNetTablePersonPukePai;

// The overlay lies above the wild mark, so a dimmed tile dims its mark too.
enum PartZ { kBodyZ = 1, kFaceZ = 3, kWildMarkZ = 8, kOverlayZ = 20 };

constexpr Color kDim{0, 0, 0, 100};
constexpr Color kClaimedTint{255, 255, 0};
constexpr const char* kBlankBody = "youxichang/game8.png";

// Each rectangle is a corner and a size around the holder's origin. The standing one is slightly
// off centre: its middle is (-42 + 41.5, -54 + 52), or (-0.5, -2).
constexpr Rect kStandingOverlay{{-42, -54}, {83, 104}};
constexpr Rect kLyingOverlay{{-22, -29}, {44, 58}};
constexpr Rect kSideOverlay{{-29, -19}, {58, 38}};

/// By view and suit; each takes the rank.
constexpr const char* kFacePictures[4][4] = {
    {"youxichang/pai/zm_wan_%d.png", "youxichang/pai/zm_bing_%d.png", "youxichang/pai/zm_tiao_%d.png",
     "youxichang/pai/zm_feng_%d.png"},
    {"youxichang/pai/out/ui_t_mjw_%d.png", "youxichang/pai/out/ui_t_mjb_%d.png", "youxichang/pai/out/ui_t_mjt_%d.png",
     "youxichang/pai/out/ui_t_mjs_%d.png"},
    {"youxichang/pai/right/ui_mjyw_%d.png", "youxichang/pai/right/ui_mjyb_%d.png",
     "youxichang/pai/right/ui_mjyt_%d.png", "youxichang/pai/right/ui_mjys_feng_%d.png"},
    {"youxichang/pai/left/ui_mjzw_%d.png", "youxichang/pai/left/ui_mjzb_%d.png", "youxichang/pai/left/ui_mjzt_%d.png",
     "youxichang/pai/left/ui_mjzs_feng_%d.png"},
};

/// Null for a value that has a face.
const char* backPicture(int value) {
    // Backs are looked up before the value is read as a tile id, so a value of 8 draws the lying
    // back and never a face.
    switch (value) {
        case 0:
        case Tile::kBlank: return kBlankBody;
        case Tile::kRightBack: return "youxichang/pai/ui_you.png";
        case Tile::kOppositeBack: return "youxichang/pai/ui_bei.png";
        case Tile::kLeftBack: return "youxichang/pai/ui_zuo.png";
        case Tile::kOwnBack: return "youxichang/pai/ui_mjzhengbeimian.png";
        case Tile::kLyingBack: return "youxichang/pai/ui_beimian_dachu.png";
        case Tile::kRightLyingBack: return "youxichang/pai/right/ui_mjyb_bei.png";
        case Tile::kLeftLyingBack: return "youxichang/pai/left/ui_mjzb_bei.png";
        default: return nullptr;
    }
}

/// In the upper right corner, at the scale that the body has when the mark is made.
void placeWildMark(Node& mark, const Node& body) {
    // For a body of 80 by 100 at scale 0.5, the mark goes to ((40 - 18) * 0.5, (50 - 22) * 0.5) =
    // (11, 14) and gets the scale 0.55.
    constexpr Vec2 kFromCorner{18, 22};
    const float scale = body.scale().x;
    mark.setPosition((body.size().middle() - kFromCorner) * scale);
    mark.setScale(1.1f * scale);
}

}  // namespace

std::unique_ptr<Tile> MJNetTablePersonPukePai::NewInstance(int value, Node* parent, int view, int z) {
    auto tile = std::make_unique<Tile>(value);
    tile->ReCreatePukeLayer(parent, view, z);
    return tile;
}

std::string MJNetTablePersonPukePai::GetPukePaiSpriteImg(int value, int view) {
    const int kind = tiles::kindOf(value);
    // A rank without a picture of its own, such as 0 or an eighth honour, would leave the tile blank or unseen.
    if (!tiles::isKind(kind) || view < kStanding || view > kFromLeft) return "youxichang/pai/ui_beimian.png";
    // Views count from 1 and rows from 0, so kFromRight, which is 3, reads row 2. The check above
    // keeps the row inside the table.
    return format(kFacePictures[view - kStanding][tiles::suitOf(kind) - tiles::kCharacters], tiles::rankOf(kind));
}

void MJNetTablePersonPukePai::prepare(Warmup& warmup, int view, float scale) {
    // A standing face is drawn over the blank body, so that picture has to be ready as well.
    if (view == kStanding) warmup.picture(kBlankBody, scale);
    for (const int kind : tiles::kKinds) warmup.picture(GetPukePaiSpriteImg(tiles::idOf(kind), view), scale);
}

MJNetTablePersonPukePai::~MJNetTablePersonPukePai() {
    // After leaveOnScreen there is no holder here, and the picture stays with its parent.
    if (holder_) holder_->removeFromParent();
}

void MJNetTablePersonPukePai::ReCreatePukeLayer(Node* parent, int view, int z) {
    if (!parent) return;
    // A rebuild keeps the same holder, so a pointer from GetLayer still names the current one. The
    // parts are new, however, and lose their scale, tint, dimming and wild mark.
    if (!holder_) holder_ = make<Node>();
    holder_->removeAllChildren();
    holder_->removeFromParent();
    parent->addChild(holder_.get(), z);
    buildParts(view);
}

void MJNetTablePersonPukePai::buildParts(int view) {
    // Only a standing face needs a body behind it; the pictures of the other views are whole tiles.
    const bool lying = view >= kLying && view <= kFromLeft;
    const char* back = backPicture(value_);
    // The body is made even when a lying face hides it, because the hit tests and the wild mark's
    // place are computed from its size. A back is drawn by the body alone, so a back in a lying
    // view would show nothing.
    body_ = holder_->addChild(make<Sprite>(back ? back : kBlankBody), kBodyZ);
    body_->setVisible(!lying);
    face_ = back ? nullptr : holder_->addChild(make<Sprite>(GetPukePaiSpriteImg(value_, view)), kFaceZ);
    // The old mark went with the holder's other children; null makes SetIsLaziShow create a new
    // one.
    wildMark_ = nullptr;

    // The standing overlay serves backs and standing faces and is later refitted to the body.
    // Lying faces keep their fixed rectangle, since the hidden body does not have their shape.
    overlayFollowsBody_ = back || !lying;
    const Rect area = overlayFollowsBody_ ? kStandingOverlay : view == kLying ? kLyingOverlay : kSideOverlay;
    overlay_ = holder_->addChildAt(make<ColorLayer>(kDim, area.size), area.middle(), kOverlayZ);
    overlay_->setAnchor(kAnchorMiddle);
    overlay_->setVisible(false);
}

void MJNetTablePersonPukePai::leaveOnScreen() {
    // The parent's own reference now keeps the nodes alive. Later calls on this tile find null
    // pointers and do nothing.
    holder_ = body_ = face_ = overlay_ = wildMark_ = nullptr;
}

Vec2 MJNetTablePersonPukePai::GetPosition() const {
    return holder_ ? holder_->position() : Vec2{};
}

void MJNetTablePersonPukePai::SetPosition(Vec2 position) {
    if (holder_) holder_->setPosition(position);
}

void MJNetTablePersonPukePai::SetVisible(bool visible) {
    if (holder_) holder_->setVisible(visible);
}

void MJNetTablePersonPukePai::ReOrder(int z) {
    if (holder_) holder_->setZOrder(z);
}

void MJNetTablePersonPukePai::setScale(float factor) {
    if (!holder_) return;
    // The face, the only part that is placed by the scale, stands at the origin, so no part moves.
    for (Node* part : holder_->children()) part->setScale(factor);
    // Runs after the loop, when the overlay already carries the factor like every other part.
    fitOverlayToBody();
}

void MJNetTablePersonPukePai::fitOverlayToBody() {
    if (!overlayFollowsBody_) return;
    // The size is the unscaled body less 1 on each side, such as 78 by 98 for a body of 80 by 100;
    // the overlay's own scale does the rest. Callers must have checked the holder, as the overlay
    // is used without a test.
    overlay_->setSize(bodyRect(1, 1).size);
    overlay_->setPosition({});
}

void MJNetTablePersonPukePai::setSelected(bool selected) {
    if (overlay_) overlay_->setVisible(selected);
}

void MJNetTablePersonPukePai::SetShowPengFromChairIDShow(int on) {
    // Backs have no face and stay untinted.
    if (face_) face_->setColor(on ? kClaimedTint : kWhite);
}

void MJNetTablePersonPukePai::SetIsLaziShow(bool show) {
    // The mark is made on the first show and afterwards only shown or hidden. Its place comes from
    // the body's scale at that moment, so the tile should be scaled beforehand.
    if (show && holder_ && !wildMark_) {
        wildMark_ = holder_->addChild(make<Sprite>("imges/majinag/result/laizi_tip_show.png"), kWildMarkZ);
        placeWildMark(*wildMark_, *body_);
    }
    if (wildMark_) wildMark_->setVisible(show);
}

Rect MJNetTablePersonPukePai::bodyRect(float insetX, float insetY) const {
    if (!holder_) return {};
    // Insets come off both sides: 20 and 20 on a body of 80 by 100 leave the middle 40 by 60.
    const Size size{body_->size().width - 2 * insetX, body_->size().height - 2 * insetY};
    return {holder_->position() - size.middle(), size};
}

bool MJNetTablePersonPukePai::Select(Vec2 point) const {
    // Without a holder the rectangle is an empty one at the origin, so the holder is checked
    // before the point is compared.
    return holder_ && bodyRect(2, 0).contains(point);
}

bool MJNetTablePersonPukePai::SmallSelect(Vec2 point) const {
    return holder_ && bodyRect(20, 20).contains(point);
}

Rect MJNetTablePersonPukePai::GetTouchSelectRect() const {
    return bodyRect(3, 3);
}
