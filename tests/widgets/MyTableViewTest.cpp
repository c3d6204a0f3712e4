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
    tap(Vec2{350, 550});
    EXPECT_EQ(tapped, "0 at 10,70");
    drag({640, 200}, {640, 400});
    screenshot("table_view");
    EXPECT_THAT(texts(), testing::ElementsAre("第2行", "第3行", "第4行", "第5行", "第6行", "第7行"));
    tap(Vec2{900, 170});
    EXPECT_EQ(tapped, "7 at 560,50");
}

TEST_F(MyTableViewTest, OnlyAShortStillTouchOnARowIsATap) {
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

TEST_F(MyTableViewTest, AGivenContainerLiesBehindTheRowsThroughReloads) {
    auto* backing = make<ColorLayer>(Color{20, 60, 40}, Size{600, 400});
    MyTableView* other = scene()->addChildAt(MyTableView::create(this, {600, 400}, backing), {340, 160});
    rows = 1;
    other->reloadData();
    table->removeFromParent();
    draw();
    EXPECT_EQ(pixel({640, 200}), (Color{20, 60, 40}));
    EXPECT_NE(pixel({640, 520}), (Color{20, 60, 40})) << "the row is in front";
}

}  // namespace
