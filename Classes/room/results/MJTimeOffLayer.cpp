/*
 * Shows the final results as a table with a row per player: id, nickname, points brought, points
 * left and the difference. The constructor builds the board and an empty list; the owner then
 * copies in the nicknames and the results, and the table view calls back through cellCount and
 * fillCell to draw them. Closing, by button or key, tells the listener and removes the layer.
 */
#include "room/results/MJTimeOffLayer.h"

#include "app/VisibleRect.h"
#include "engine/Engine.h"
#include "room/DialogParts.h"
#include "widgets/MyTableView.h"

using namespace engine;

namespace {

constexpr Size kListSize{840, 385};
constexpr Size kRowSize{840, 90};
constexpr int kFewestRows = 4;
constexpr int kNoUser = -1;
constexpr int kColumns = 5;
constexpr float kColumnTextWidth = 160;
constexpr Color kCaptionColor{83, 43, 0};

/// The middle of a column in a row of that size.
Vec2 columnMiddle(Size row, int column) {
    // In an 840-wide row a column is 168 wide, so column 0 has its middle at 84 and column 4 at
    // 756.
    return {row.width / kColumns * (column + 0.5f), row.height / 2};
}

Sprite* headerBar() {
    auto* bar = make<Sprite>("imges/majinag/timeoff/ui_js_floor_4.png");
    const Size size = bar->size();
    const char* const captions[kColumns] = {"玩家ID", "玩家昵称", "带入", "剩余", "输赢"};
    for (int column = 0; column < kColumns; ++column) {
        bar->addChildAt(make<Label>(captions[column], 34, kCaptionColor), columnMiddle(size, column), 1);
        // The bar drawn below stands on a column's left edge, which for column 0 is the border of
        // the header itself.
        if (column == 0) continue;
        bar->addChildAt(make<Sprite>("imges/majinag/timeoff/ui_js_floor_5.png"),
                        {size.width / kColumns * column, size.height / 2}, 1);
    }
    return bar;
}

}  // namespace

MJTimeOffLayer* MJTimeOffLayer::create(MJTiemOffListner* listener, int kind) {
    return make<MJTimeOffLayer>(listener, kind);
}

MJTimeOffLayer::MJTimeOffLayer(MJTiemOffListner* listener, int kind) : m_EventLisnter(listener), m_TimeOffType(kind) {
    initUI();
}

void MJTimeOffLayer::initUI() {
    addChild(make<ColorLayer>(Color{0, 0, 0, 128}));
    Sprite* board =
        addChildAt(make<Sprite>("imges/majinag/timeoff/ui_js_floor_2.png"), VisibleRect::center() - Vec2{0, 40}, 1);
    const float middle = board->size().width / 2;
    const float top = board->size().height;
    // Any kind other than kTimedOut gets the second title.
    const char* title = m_TimeOffType == kTimedOut ? "imges/majinag/timeoff/ui_js_title_3.png"
                                                   : "imges/majinag/timeoff/ui_js_title_4.png";
    board->addChildAt(make<Sprite>("imges/majinag/timeoff/ui_js_floor_1.png"), {middle, top + 40}, 2);
    board->addChildAt(make<Sprite>(title), {middle, top}, 3);
    board->addChildAt(make<Sprite>("imges/majinag/timeoff/ui_js_floor_3.png"), {middle, 28})->setAnchor({0.5, 0});
    board->addChildAt(headerBar(), {middle, 465}, 1);
    board->addChildAt(imageButton("imges/majinag/joinRoom/ui_jiaru_exit_1.png",
                                  "imges/majinag/joinRoom/ui_jiaru_exit_2.png", [this] { onMenuClose(); }),
                      {board->size().width - 20, top - 20}, 1);
    auto* list = board->addChildAt(MyTableView::create(this, kListSize), {middle - kListSize.width / 2, 33}, 2);
    list->setDelegate(this);
    list->SetIMYTableViewEvent(this);
    m_pTableView = list;
    // The results are still empty at this point, so this first load makes kFewestRows hidden rows.
    m_pTableView->reloadData();
}

// Does not reload the list. Rows read the names when they are filled, so call this before
// copyZJHEndGameMap.
void MJTimeOffLayer::copyReadedGameUseridNicknameMapToSelf(const std::map<int, std::string>& nicknames) {
    m_UserIdNickNameMap = nicknames;
}

void MJTimeOffLayer::copyZJHEndGameMap(const std::map<int, Result>& results) {
    m_ZhanjiDetailMap = results;
    m_pTableView->reloadData();
}

// Rows follow the map's key order. A row past the results yields an entry with kNoUser, which
// fillCell takes as the sign to hide the cell.
MJTimeOffLayer::Result MJTimeOffLayer::getZJHEndGameMsgInfoByIdx(int row) const {
    if (row < 0 || row >= std::ssize(m_ZhanjiDetailMap)) return {.userId = kNoUser};
    return std::next(m_ZhanjiDetailMap.begin(), row)->second;
}

std::string MJTimeOffLayer::GetUserNickName(int userId) const {
    return valueOrEmpty(m_UserIdNickNameMap, userId);
}

Size MJTimeOffLayer::cellSize() const {
    return kRowSize;
}

int MJTimeOffLayer::cellCount() const {
    // With two results there are still four cells, the last two hidden; with six there are six.
    return std::max(static_cast<int>(m_ZhanjiDetailMap.size()), kFewestRows);
}

void MJTimeOffLayer::fillCell(TableCell& cell, int index) {
    const Result result = getZJHEndGameMsgInfoByIdx(index);
    if (result.userId == kNoUser) return cell.setVisible(false);

    // The points are the server's int32 words: ten digits and a sign would run into the next column.
    const auto number = [](int64_t value, float fontSize) {
        return shrunkToFit(make<Label>(std::to_string(value), fontSize), kColumnTextWidth);
    };
    auto* nickname = make<Label>(GetUserNickName(result.userId), 34);
    // A long nickname would run over the numbers on either side of it.
    nickname->setMaxWidth(kColumnTextWidth);
    Label* const texts[kColumns] = {number(result.userId, 34), nickname, number(result.pointsBrought, 36),
                                    number(result.pointsLeft, 36),
                                    number(int64_t{result.pointsLeft} - result.pointsBrought, 36)};
    for (int column = 0; column < kColumns; ++column) cell.addChildAt(texts[column], columnMiddle(kRowSize, column), 1);

    auto* divider = make<Sprite>("imges/majinag/timeoff/ui_js_floor_6.png");
    // Wider than the 840 row, so the line reaches 68 past it on either side.
    divider->setSize({976, divider->size().height});
    cell.addChildAt(divider, {kRowSize.width / 2, 2}, 1);
}

// The rows are for reading only.

void MJTimeOffLayer::MyTableCellTouched(TableView&, TableCell&, Vec2) {}

void MJTimeOffLayer::OnTouchEndedevent(ScrollView&, const Touch&) {}

// The listener is told while the layer is still in place, as removal may end the layer's life.
void MJTimeOffLayer::onMenuClose() {
    if (m_EventLisnter) m_EventLisnter->timeOffAndPopScene();
    removeFromParent();
}

// The key is not checked, so releasing any key that reaches the layer closes it, with the same
// notice to the listener as the button.
void MJTimeOffLayer::onKeyReleased(Key) {
    onMenuClose();
}
