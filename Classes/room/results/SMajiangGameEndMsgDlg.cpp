/*
 * Lays out the result of one hand from a `HandResult` and tells the listener what the player
 * chooses. `InitData` first keeps the values that later steps read from members, then adds the
 * frame, a row for each chair in `tiles`, the bird row and the buttons. `setMJNetChairSexMap` has
 * to run before it, because the rows look up user id and sex while they are built. The tile
 * objects live in `m_PukePaiList` until `onExit` clears it. A released key ends in the same
 * handlers as the buttons.
 */
#include "room/results/SMajiangGameEndMsgDlg.h"

#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "engine/scene/Warmup.h"
#include "mahjong/view/MJNetTablePersonPukePai.h"
#include "room/DialogParts.h"

using namespace engine;

namespace {

constexpr float kBandWidth = 1150;
constexpr float kHeadSide = 60;
constexpr float kTileStep = 40;
constexpr float kWinningTileGap = 5;
constexpr float kGroupGap = 10;
constexpr float kBirdRowY = 155;
constexpr float kButtonY = 50;
constexpr Color kScoreColor{255, 215, 0};
// Used both by `addTile` and by `prepare`: the two must agree, or the tiles are made ready at a
// scale that is not shown.
constexpr float kTileScale = 0.5;
constexpr float kMarkScale = 0.5;

constexpr const char* kFrame = "imges/sirenmajiang/endmsg/ui_js_floor_1.png";
constexpr const char* kWonTitle = "imges/sirenmajiang/endmsg/ui_js_title_1.png";
constexpr const char* kDrawnTitle = "imges/sirenmajiang/endmsg/ui_js_title_2.png";
constexpr const char* kOwnBand = "imges/majinag/result/btn_zj_floor_2.png";
constexpr const char* kOtherBand = "imges/majinag/result/btn_zj_floor_1.png";
constexpr const char* kMark = "imges/majinag/result/ui_yxc_floor_1.png";
constexpr const char* kBirdHit = "imges/majinag/result/btn_zj_floor_3.png";
constexpr const char* kRecords[] = {"imges/majinag/result/btn_zj_chakan_1.png",
                                    "imges/majinag/result/btn_zj_chakan_2.png"};
constexpr const char* kToHall[] = {"imges/majinag/result/btn_zj_p_fanhui_1.png",
                                   "imges/majinag/result/btn_zj_p_fanhui_2.png"};
constexpr const char* kOnward[] = {"imges/majinag/result/btn_zj_jixu_1.png", "imges/majinag/result/btn_zj_jixu_2.png"};

/// A band as wide as the dialog's rows, as high as its picture.
Size bandSize(const char* picture) {
    // The sprite is made just to learn the picture's height. `addRow` and `prepare` both ask here,
    // so the band made ready has the size of the band shown.
    return {kBandWidth, make<Sprite>(picture)->size().height};
}

/// The own chair first, then the others round the table.
std::vector<int> chairsInRowOrder(const HandResult& result) {
    // By the chairs that there are, not own chair + row: past an empty chair that would drop the own row.
    std::vector<int> chairs;
    // A map runs through its keys in ascending order, so the list is sorted, as `lower_bound`
    // needs.
    for (const auto& [chair, groups] : result.tiles) chairs.push_back(chair);
    // Chairs 0, 1, 3 with own chair 1 become 1, 3, 0. If the own chair has no tiles, the next
    // higher one leads; if there is no higher one, the order stays as it is.
    std::rotate(chairs.begin(), std::ranges::lower_bound(chairs, result.ownChair), chairs.end());
    return chairs;
}

}  // namespace

SMajiangGameEndMsgDlg* SMajiangGameEndMsgDlg::create(MJ_Game_End_Msg_Dlg_Event_Lisnter* listener) {
    return make<SMajiangGameEndMsgDlg>(listener);
}

SMajiangGameEndMsgDlg::SMajiangGameEndMsgDlg(MJ_Game_End_Msg_Dlg_Event_Lisnter* listener) : m_EventLisnter(listener) {}

// Defined here and not in the header, where the tile class is only declared: destroying the
// `unique_ptr` list needs the complete type.
SMajiangGameEndMsgDlg::~SMajiangGameEndMsgDlg() = default;

void SMajiangGameEndMsgDlg::setMJNetChairSexMap(const std::map<int, int>& sexes,
                                                const std::map<int, std::string>& headImageUrls,
                                                const std::map<int, int>& userIds) {
    m_ChairSexMap = sexes;
    m_ChairHeadImgUrlMap = headImageUrls;
    m_ChairUserIdMap = userIds;
}

void SMajiangGameEndMsgDlg::InitData(const HandResult& result) {
    // These members come before the add steps: `addFrame` reads the ending, `addRow` the winning
    // tiles and `addButtons` whether the room is finished.
    m_EndType = result.ending;
    m_IsRoomFinished = result.roomFinished;
    m_ChairHupaiValueMap = result.winningTiles;

    addFrame();
    const std::vector<int> chairs = chairsInRowOrder(result);
    const int rowCount = static_cast<int>(chairs.size());
    for (int row = 0; row < rowCount; ++row) addRow(result, chairs[row], GetChairNickNamePostion(row, rowCount));
    addBirds(result);
    addButtons();
}

void SMajiangGameEndMsgDlg::addFrame() {
    addChild(make<ColorLayer>(Color{0, 0, 0, 128}));
    Sprite* frame = addChildAt(make<Sprite>(kFrame), VisibleRect::center() + Vec2{0, 12});
    // Only `Won` is tested, so a number cast to neither ending gets the drawn title too.
    const char* title = m_EndType == HandResult::Ending::Won ? kWonTitle : kDrawnTitle;
    // The anchor is the middle of the title's lower edge, so the title stands on top of the frame,
    // whatever its height.
    frame->addChildAt(make<Sprite>(title), {frame->size().width / 2, frame->size().height})->setAnchor({0.5, 0});
}

void SMajiangGameEndMsgDlg::addRow(const HandResult& result, int chair, Vec2 anchor) {
    const char* band = chair == result.ownChair ? kOwnBand : kOtherBand;
    // The band takes only its height from the anchor and is centred on the screen; the anchor's x
    // belongs to the head picture. Depth 5 keeps it under the score at 7, the player at 10 and the
    // summary at 12.
    addChildAt(make<NineSlice>(band, bandSize(band)), {VisibleRect::center().x, anchor.y}, 5);

    addPlayer(result, chair, anchor);
    // Looked up with `find`, so that a chair without a summary gets no label at all.
    if (const auto summary = result.summaries.find(chair); summary != result.summaries.end()) {
        Label* text = addChildAt(leftLabel(summary->second.GetAll_Str(), 20), {180, anchor.y + 30}, 12);
        text->setBox({890, 30});
        text->setAlignment(Align::Left, VerticalAlign::Center);
    }
    // `at` cannot throw here, because the row's chair is itself a key of `tiles`. A chair that has
    // no winning tile passes 0, which `addTileGroups` takes as none.
    addTileGroups(result.tiles.at(chair), valueOrEmpty(m_ChairHupaiValueMap, chair), anchor.y - 17);
    addChildAt(make<Label>(scoreText(valueOrEmpty(result.scores, chair)), 40, kScoreColor), {1150, anchor.y}, 7);
}

void SMajiangGameEndMsgDlg::addPlayer(const HandResult& result, int chair, Vec2 anchor) {
    // The parts hang on a node of their own at the anchor, so their positions are offsets from the
    // head picture's middle.
    Node* player = addChildAt(make<Node>(), anchor, 10);
    player->addChild(GetChairFaceImgSprite(chair), 11);
    Label* nickname = player->addChildAt(make<Label>(valueOrEmpty(result.nicknames, chair), 20), {0, -45}, 12);
    nickname->setBox({90, 30});
    nickname->setAlignment(Align::Center, VerticalAlign::Center);
    // The default of -1 matches no chair as long as chairs count from 0, and then no row gets the
    // mark.
    if (chair == result.markedChair) {
        player->addChildAt(make<Sprite>(kMark), {30, 35}, 13)->setScale(kMarkScale);
    }
}

void SMajiangGameEndMsgDlg::addTileGroups(const All_Shou_Valuex_List_Data& seatTiles, int winningTile, float y) {
    // `x` is moved on before a tile is placed and runs on across the groups. A first group of
    // three stands at 165, 205 and 245; the group gap makes 255, so the next group starts at 295.
    float x = 125;
    for (const IntValueList& group : seatTiles.groups) {
        for (int index = 0; index < std::ssize(group.tiles); ++index) {
            const int tile = group.tiles[index];
            // The extra gap comes before each tile of the winning value: as the second tile of the
            // row it stands at 210 and not at 205, and what follows shifts along with it.
            x += kTileStep + (winningTile > 0 && tile == winningTile ? kWinningTileGap : 0);
            // The tag is compared with the place in the group, not with the tile's value; a tag
            // outside the group's places picks out none of its tiles.
            addTile(tile, {x, y}).SetShowPengFromChairIDShow(index == group.tag);
        }
        x += kGroupGap;
    }
}

void SMajiangGameEndMsgDlg::addBirds(const HandResult& result) {
    addChildAt(make<Label>("抓码:", 37), {105, kBirdRowY}, 10);
    float x = 255;
    for (const int bird : result.birds) {
        addTile(bird, {x, kBirdRowY});
        // Every bird gets the hit picture, which stays hidden on a miss. Only the key in
        // `birdHits` counts, its value is not read.
        addChildAt(make<Sprite>(kBirdHit), {x, 140}, 21)->setVisible(result.birdHits.contains(bird));
        x += 80;
    }
}

MJNetTablePersonPukePai& SMajiangGameEndMsgDlg::addTile(int tile, Vec2 position) {
    // The reference stays good while the list grows, since the list moves only the pointers and
    // not the tiles. It ends when `onExit` clears the list.
    auto& added = *m_PukePaiList.emplace_back(
        MJNetTablePersonPukePai::NewInstance(tile, this, MJNetTablePersonPukePai::kStanding, 20));
    added.setScale(kTileScale);
    added.SetPosition(position);
    return added;
}

void SMajiangGameEndMsgDlg::addButtons() {
    Node* menu = addChild(make<Node>(), 8);
    // Unfinished, the two buttons stand at 455 and 825, each 185 from 640. Finished, the onward
    // button is hidden and this one moves to 640.
    menu->addChildAt(imageButton(kRecords[0], kRecords[1], [this] { OnMenuCheakZhanji(); }),
                     {m_IsRoomFinished ? 640 : 455, kButtonY});
    Button* onward = m_IsRoomFinished ? imageButton(kToHall[0], kToHall[1], [this] { OnMenuExitToMainhall(); })
                                      : imageButton(kOnward[0], kOnward[1], [this] { OnMenuNewGame(); });
    // After the last hand the way to the hall leads through the settlement.
    menu->addChildAt(onward, {825, kButtonY})->setVisible(!m_IsRoomFinished);
}

void SMajiangGameEndMsgDlg::prepare(Warmup& warmup) {
    // A pressed button paints its other picture in a frame of its own.
    for (const char* picture : {kFrame, kWonTitle, kDrawnTitle, kBirdHit, kRecords[0], kToHall[0], kOnward[0]}) {
        warmup.picture(picture);
    }
    // The same scale as in `addPlayer`; a change has to be made through the constant to reach
    // both.
    warmup.picture(kMark, kMarkScale);
    for (const char* band : {kOwnBand, kOtherBand}) warmup.frame(band, bandSize(band));
    MJNetTablePersonPukePai::prepare(warmup, MJNetTablePersonPukePai::kStanding, kTileScale);
}

Sprite* SMajiangGameEndMsgDlg::GetChairFaceImgSprite(int chair) const {
    // A chair without an entry reads as user id 0 and sex 0.
    return headPicture(valueOrEmpty(m_ChairUserIdMap, chair), valueOrEmpty(m_ChairSexMap, chair), kHeadSide);
}

Vec2 SMajiangGameEndMsgDlg::GetChairNickNamePostion(int row, int rowCount) {
    // A lone row stands at the top too: at y 0 it would lie under the buttons, half off the screen.
    static const std::map<int, int> kPitchByRowCount{{2, 200}, {3, 140}, {4, 100}};
    // Four rows stand at 570, 470, 370 and 270, three at 570, 430 and 290, two at 570 and 370. A
    // row count that the table lacks gives a pitch of 0.
    return {100, 570 - row * valueOrEmpty(kPitchByRowCount, rowCount)};
}

void SMajiangGameEndMsgDlg::OnMenuCheakZhanji() {
    // The listener hears the choice before the dialog goes. Removal stays last, as it may end the
    // dialog's life and no member may be touched after it.
    if (m_EventLisnter) m_EventLisnter->OnMJ__Game_End_Msg_Dlg_CheckZJ(m_IsRoomFinished);
    removeFromParent();
}

void SMajiangGameEndMsgDlg::OnMenuNewGame() {
    if (m_EventLisnter) m_EventLisnter->OnMJ__Game_End_Msg_Dlg_New_Game();
    removeFromParent();
}

void SMajiangGameEndMsgDlg::OnMenuExitToMainhall() {
    // Unlike the other two handlers this one does not remove the dialog; leaving the scene is up
    // to the listener.
    if (m_EventLisnter) m_EventLisnter->OnMJ__Game_End_Msg_Dlg_Back_ToManihall();
}

void SMajiangGameEndMsgDlg::onKeyReleased(Key) {
    m_IsRoomFinished ? OnMenuExitToMainhall() : OnMenuNewGame();
}

void SMajiangGameEndMsgDlg::onExit() {
    ZFModelLayer::onExit();
    // Comes on each way off the stage, so after the onward button the listener hears New_Game
    // first and then Exit.
    if (m_EventLisnter) m_EventLisnter->OnMJ__Game_End_Msg_Dlg_Exit();
    m_PukePaiList.clear();
}
