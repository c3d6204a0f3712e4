/*
 * Lets the player say something at the table by one of three ways, all of which end in `choose`,
 * which tells the listener and removes the layer. The constructor builds the frame, the input row,
 * the two tabs and the two tables, and then `SwitchToTab` shows one set and hides the other. The
 * typed text shares the phrase tab. Table rows count from 0 but phrase and emoticon ids from 1,
 * and both the drawing and the touch code convert between them.
 */
#include "room/chat/ZJHGameChatMsgInputLayer.h"

#include "account/user/CUserInfoManager.h"
#include "app/VisibleRect.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"
#include "room/chat/ChatRecords.h"
#include "widgets/HCursorTextField.h"

using namespace engine;

namespace {

constexpr float kFrameWidth = 675;
constexpr float kRowWidth = 630;
constexpr float kTabOverlap = 4;
constexpr Vec2 kInputPlace{330, 165};
constexpr Vec2 kLeftMiddle{0, 0.5};
constexpr Color kTypedTextColor{169, 82, 5};

// Keep this a multiple of `kColumns`: the row count is a division that rounds down, so 18
// emoticons would still give 4 rows and the last two could not be reached.
constexpr int kEmoticonCount = 16;
constexpr int kColumns = 4;
constexpr int kColumnTag = 300;  ///< Plus the column, which counts from 1.

/// A nine-slice of that width and of its picture's height.
NineSlice* strip(const char* picture, float width, Vec2 anchor, float extraHeight = 0) {
    // The sprite is made only to read the picture's height.
    const float height = make<Sprite>(picture)->size().height + extraHeight;
    auto* slice = make<NineSlice>(picture, Size{width, height});
    slice->setAnchor(anchor);
    return slice;
}

/// The tab that is shown is disabled, and so keeps its chosen look.
Button* tabButton(const char* normal, const char* chosen) {
    return make<Button>(normal, chosen, chosen);
}

// Takes a row from 0 and a column from 1, and gives an id from 1: row 2, column 3 is 2 * 4 + 3 =
// 11.
int emoticonAt(int row, int column) {
    return row * kColumns + column;
}

}  // namespace

// ---- The rows

ZJHGameChatMsgInputLayer::PhraseRows::PhraseRows() {
    // Without a logged-in user the phrases are those for sex 0.
    const CLoginedUserInfo* user = CUserInfoManager::GetInstance()->GetLoginedUser();
    mapChangYongWord = ZJHGLobalData::GetInstace()->GetSysDefineChangYongWordMap(user ? user->getSex() : 0);
}

Size ZJHGameChatMsgInputLayer::PhraseRows::cellSize() const {
    return {kRowWidth, 70};
}

int ZJHGameChatMsgInputLayer::PhraseRows::cellCount() const {
    return static_cast<int>(mapChangYongWord.size());
}

void ZJHGameChatMsgInputLayer::PhraseRows::fillCell(TableCell& cell, int row) {
    cell.addChild(strip("imges/chat/ui_lt_floor_1.png", kRowWidth, {0, 0}), 3);
    // Row 0 shows the phrase with key 1. A key missing from the map gives a blank row rather than
    // an error.
    const auto phrase = mapChangYongWord.find(row + 1);
    auto* label = make<Label>(phrase == mapChangYongWord.end() ? "" : phrase->second, 28);
    label->setBox({858, 32});
    label->setAlignment(Align::Left, VerticalAlign::Center);
    cell.addChildAt(label, {8, 35}, 4)->setAnchor(kLeftMiddle);
}

ZJHGameChatMsgInputLayer::EmoticonRows::EmoticonRows() {
    for (int id = 1; id <= kEmoticonCount; ++id) mapBiaoqingFile[id] = ZJHGLobalData::GetSysDefineBiaoqingFilename(id);
}

Size ZJHGameChatMsgInputLayer::EmoticonRows::cellSize() const {
    return {kRowWidth, 125};
}

int ZJHGameChatMsgInputLayer::EmoticonRows::cellCount() const {
    return static_cast<int>(mapBiaoqingFile.size()) / kColumns;
}

void ZJHGameChatMsgInputLayer::EmoticonRows::fillCell(TableCell& cell, int row) {
    for (int column = 1; column <= kColumns; ++column) {
        // `at` throws for an unknown id, but the constructor has filled in 1 to 16 and the last
        // cell, row 3 and column 4, asks for 16.
        auto* face = make<Sprite>(mapBiaoqingFile.at(emoticonAt(row, column)));
        // The four faces are placed at x = 80, 230, 380 and 530. The tag is how
        // `MyTableCellTouched` finds them again.
        cell.addChildAt(face, {column * 150.0f - 70, 78}, 6, kColumnTag + column);
    }
}

// ---- Set-up

ZJHGameChatMsgInputLayer* ZJHGameChatMsgInputLayer::create(ZJHGameChatMsgInputLayerResultListenr* listener) {
    return make<ZJHGameChatMsgInputLayer>(listener);
}

ZJHGameChatMsgInputLayer::ZJHGameChatMsgInputLayer(ZJHGameChatMsgInputLayerResultListenr* listener)
    : pResultListenr(listener) {
    const Vec2 centre = VisibleRect::center();
    addChild(make<ColorLayer>(Color{0, 0, 0, 125}));
    pBgFrame = addChildAt(strip("imges/chat/ui_jies_floor_4.png", kFrameWidth, kAnchorMiddle, 15), centre);
    addInput();
    addTabs();
    pChangYongTable = addTable(phrases_, {{centre.x - 315, 215}, {kRowWidth, 285}});
    pBiaoqingTable = addTable(emoticons_, {{centre.x - 300, 140}, {kRowWidth, 360}});
    // This has to follow the building of the input row, the tabs and both tables, since it uses
    // them all. `nCurTab` starts as `kNoTab`, so this first call is not dropped as a change to the
    // same tab.
    SwitchToTab(kPhrases);
    setTouchListener({.swallows = true, .began = [this](const Touch& touch) { return TouchBegan(touch); }});
}

void ZJHGameChatMsgInputLayer::addInput() {
    pInputLayer = addChild(make<Layer>(), 10);
    pInputLayer->addChildAt(strip("imges/chat/ui_liaotian_b5.png", 420, kLeftMiddle), kInputPlace, 10);

    pTextField = HCursorTextField::textFieldWithPlaceHolder(pInputLayer, "在此输入内容", Label::kBold, 40, {431, 80});
    pTextField->setColor(kTypedTextColor);
    pTextField->setAnchor(kLeftMiddle);
    pInputLayer->addChildAt(pTextField, kInputPlace, 12);

    auto* send = make<Button>("imges/chat/ui_liaotian_b6.png", "imges/chat/ui_liaotian_b7.png");
    pInputLayer->addChildAt(send, {870, kInputPlace.y}, 15)->onClick([this] { OnUserSendWord(); });
}

void ZJHGameChatMsgInputLayer::addTabs() {
    pBtnBiaoqing = tabButton("imges/chat/btn_biaoqing_1.png", "imges/chat/btn_biaoqing_2.png");
    pBtnChangYong = tabButton("imges/chat/btn_changyong_1.png", "imges/chat/btn_changyong_2.png");
    const Vec2 middle{VisibleRect::center().x, 540};
    // Half the distance between the tabs' centres: tabs 200 wide stand 98 to each side of the
    // middle, 196 apart, and so overlap by 4.
    const Vec2 aside{(pBtnBiaoqing->size().width - kTabOverlap) / 2, 0};
    addChildAt(pBtnBiaoqing, middle - aside, 15)->onClick([this] { OnUserChangToBiaoqing(); });
    addChildAt(pBtnChangYong, middle + aside, 15)->onClick([this] { OnUserChangToChangYongyu(); });
}

MyTableView* ZJHGameChatMsgInputLayer::addTable(TableDataSource& rows, Rect area) {
    // The table is given the address of `rows`, so callers pass members of the layer, not
    // temporaries.
    MyTableView* table = addChildAt(MyTableView::create(&rows, area.size), area.origin, 11);
    table->SetIMYTableViewEvent(this);
    table->reloadData();
    return table;
}

// ---- What the player does

void ZJHGameChatMsgInputLayer::SwitchToTab(Tab tab) {
    // Stores the new tab and compares the old one in a single step; choosing the tab already shown
    // changes nothing.
    if (std::exchange(nCurTab, tab) == tab) return;
    const bool phrases = tab == kPhrases;
    pInputLayer->setVisible(phrases);
    pChangYongTable->setVisible(phrases);
    pBiaoqingTable->setVisible(!phrases);
    pBtnChangYong->setEnabled(!phrases);
    pBtnBiaoqing->setEnabled(phrases);
    // A hidden field that kept the keyboard would take the typing, and Backspace would no longer close the pop-up.
    pTextField->closeIME();
}

bool ZJHGameChatMsgInputLayer::TouchBegan(const Touch& touch) {
    // A touch outside the frame closes the pop-up without a choice. It still counts as taken, so
    // it does not also act on what lies below. No member is used after the removal.
    if (!pBgFrame->covers(touch.location)) removeFromParent();
    return true;
}

void ZJHGameChatMsgInputLayer::MyTableCellTouched(TableView& table, TableCell& cell, Vec2 point) {
    // The same handler serves both tables, so the table's address tells which kind was touched.
    // The id is the row plus 1, matching the key used in `fillCell`.
    if (&table == pChangYongTable) return choose(chat_kind::kPhrase, cell.index() + 1);
    for (int column = 1; column <= kColumns; ++column) {
        // A touch in the gaps between the faces matches no column, and the pop-up stays open.
        if (cell.childByTag(kColumnTag + column)->boundsInParent().contains(point)) {
            return choose(chat_kind::kEmoticon, emoticonAt(cell.index(), column));
        }
    }
}

void ZJHGameChatMsgInputLayer::OnUserSendWord() {
    const std::string& text = pTextField->getInputText();
    // An empty field only brings up a tip; the pop-up stays open for another try.
    if (text.empty()) return ShowTipTextDlgAuto2("请输入发送的话", VisibleRect::center() + Vec2{-100, 100}, 1, 30);
    choose(chat_kind::kTyped, 0, text);
}

// The listener is told first, while the layer is still in place. Without a listener the choice is
// lost, but the pop-up closes all the same.
void ZJHGameChatMsgInputLayer::choose(int kind, int id, const std::string& text) {
    if (pResultListenr) pResultListenr->OnMsgChatSelResult(kind, id, text);
    runAction(act::removeSelf());
}
