/*
 * Checks which touches on a scrolling table count as taps, in whose coordinates they are reported,
 * and how a caller's own container carries the rows. The fixture is both data source and event
 * listener: the table gets size, count and contents from it, and a tap comes back as text in
 * tapped. A test that changes rows calls reloadData before it touches the table.
 */
#include "tests/support/GameTest.h"
#include "widgets/MyTableView.h"

using namespace engine;

namespace {

/// 100 rows of 600 × 80 in a view of 600 × 400 whose lower-left corner is (340, 160).
class MyTableViewTest : public GameTest, public TableDataSource, public IMYTableViewEvent {
protected:
    MyTableViewTest() {
        Layer* screen = show(make<Layer>());
        screen->addChildAt(make<NineSlice>("common/panel.png", Size{700, 500}), {640, 360});
        table = screen->addChildAt(MyTableView::create(this, {600, 400}), {340, 160});
        table->SetIMYTableViewEvent(this);
        table->reloadData();
    }

    Size cellSize() const override { return {600, 80}; }
    int cellCount() const override { return rows; }
    void fillCell(TableCell& cell, int index) override {
        cell.addChildAt(make<NineSlice>("common/row.png", Size{580, 74}), {295, 40});
        cell.addChildAt(make<Label>(format("第%d行", index), 30, Color{91, 50, 22}), {295, 40});
    }
    void MyTableCellTouched(TableView&, TableCell& cell, Vec2 point) override {
        tapped = format("%d at %g,%g", cell.index(), point.x, point.y);
    }

    int rows = 100;
    MyTableView* table;
    std::string tapped;
};

TEST_F(MyTableViewTest, ATapIsReportedInTheCellsOwnCoordinates) {
    // The view's top is 160 + 400 = 560, so row 0 spans 480 to 560 and (350, 550) lies at (350 -
    // 340, 550 - 480) = (10, 70).
    tap(Vec2{350, 550});
    EXPECT_EQ(tapped, "0 at 10,70");
    drag({640, 200}, {640, 400});
    screenshot("table_view");
    EXPECT_THAT(texts(), testing::ElementsAre("第2行", "第3行", "第4行", "第5行", "第6行", "第7行"));
    tap(Vec2{900, 170});
    EXPECT_EQ(tapped, "7 at 560,50");
}

TEST_F(MyTableViewTest, OnlyAShortStillTouchOnARowIsATap) {
    // A hold must stay under 2 seconds, and a finger may stray 10 points but not 11, yet it must
    // end nearer than 10. The start at 938 ends at 943, past the view's right edge of 940; two
    // rows reach down to 400, so 200 is empty.
    const struct {
        const char* what;
        Vec2 start;
        double seconds;
        float wander, end;
        bool isTap;
    } cases[] = {
        {"just in time", {640, 520}, 1.999, 0, 0, true},
        {"too slow", {640, 520}, 2, 0, 0, false},
        {"wandered 10 and came back", {640, 520}, 0, 10, 3, true},
        {"wandered 11 and came back", {640, 520}, 0, 11, 3, false},
        {"ended 10 away", {640, 520}, 0, 0, 10, false},
        {"ended outside the view", {938, 520}, 0, 0, 5, false},
        {"below the last row", {640, 200}, 0, 0, 0, false},
    };
    rows = 2;
    table->reloadData();
    for (const auto& c : cases) {
        tapped.clear();
        finger().touchBegan(c.start);
        finger().touchMoved(c.start + Vec2{c.wander, 0});
        frame(c.seconds);
        finger().touchEnded(c.start + Vec2{c.end, 0});
        EXPECT_EQ(!tapped.empty(), c.isTap) << c.what;
    }
}

TEST_F(MyTableViewTest, AGivenContainerHoldsTheRowsAndScrollsWithThem) {
    constexpr Color kBacking{20, 60, 40};
    auto* container = make<ColorLayer>(kBacking);
    auto* footer = container->addChild(make<ColorLayer>(Color{200, 160, 60}, Size{600, 3}), 100);
    table->removeFromParent();
    MyTableView* view = scene()->addChildAt(MyTableView::create(this, {600, 400}, container), {340, 160});
    view->SetIMYTableViewEvent(this);
    rows = 6;
    view->reloadData();
    // The second reload has old rows to clear away, which shows that the footer, being no row, is
    // left alone.
    view->reloadData();
    ASSERT_TRUE(view->cellAt(0));
    EXPECT_EQ(view->cellAt(0)->parent(), container);
    EXPECT_EQ(footer->parent(), container) << "a reload takes only the rows";
    EXPECT_EQ(container->size(), (Size{600, 480}));
    draw();
    EXPECT_EQ(pixel({342, 520}), kBacking) << "the container is behind the rows, beside each row's picture";
    EXPECT_NE(pixel({640, 520}), kBacking) << "the row is in front";
    EXPECT_LT(footer->boundsOnScreen().origin.y, 160) << "below the view's window until the rows scroll";

    // Six rows are 480 high in a view of 400, so just 80 of this 200-point drag can last; the
    // three seconds let the table settle at its end.
    drag({640, 200}, {640, 400});
    frame(3);
    screenshot("table_view_container");
    EXPECT_EQ(container->position().y, 0) << "scrolled to its end";
    EXPECT_EQ(footer->boundsOnScreen().origin.y, 160);
    tap(Vec2{350, 550});
    EXPECT_EQ(tapped, "1 at 10,70");
}

}  // namespace
