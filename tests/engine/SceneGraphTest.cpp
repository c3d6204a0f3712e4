/*
 * Runs small scenes frame by frame and checks the order in which nodes enter, exit, die, and
 * receive touches, keys, timers and actions. Witness nodes append these events to one string
 * shared with the fixture, and news() takes the text out, so an expectation covers just what
 * happened since the last call. Time advances through frame() and step(), and drawing is judged by
 * reading single pixels after draw().
 */
#include "tests/support/GameTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Writes down what happens to it.
class Witness : public Layer {
public:
    Witness(std::string& diary, const std::string& name) : diary_(diary) { setName(name); }
    // The name belongs to the base class, which is still whole here, so note() can use it.
    ~Witness() override { note("dies"); }

    void note(const std::string& event) { diary_ += name() + " " + event + "; "; }
    void onKeyReleased(Key) override { note("key"); }
    void listenToTouches(bool swallows) {
        // Claims every touch it is offered. Whether nodes below are offered it too depends on
        // `swallows` alone.
        setTouchListener({.swallows = swallows,
                          .began = [](const Touch&) { return true; },
                          .ended = [this](const Touch&) { note("tap"); },
                          .cancelled = [this](const Touch&) { note("cancel"); }});
    }

protected:
    void onEnter() override { note("enters"); }
    void onExit() override { note("exits"); }

private:
    // Written to even by the destructor, so the string must outlive the node.
    std::string& diary_;
};

// A base of its own, listed before GameTest, because bases are destroyed in reverse order: nodes
// that die while GameTest is torn down can still write here. As a member of SceneGraphTest the
// string would be gone by then.
struct Diary {
    std::string diary;
};

class SceneGraphTest : public Diary, public GameTest {
protected:
    Witness* witness(const std::string& name) { return make<Witness>(diary, name); }
    std::string news() { return std::exchange(diary, ""); }
    Director& director = Director::instance();
};

TEST_F(SceneGraphTest, ANodeThatRemovesItselfLivesToTheEndOfTheFrame) {
    Witness* dialog = show(make<Layer>())->addChild(witness("dialog"));
    // Removal notes the exit at once, yet the running lambda can go on using the node, which dies
    // when the frame is over. The second call is dropped with the removed node's actions, so "next
    // step" must not appear.
    dialog->runAction(act::sequence({act::call([dialog] {
                                         dialog->removeFromParent();
                                         dialog->note("still here");
                                     }),
                                     act::call([dialog] { dialog->note("next step"); })}));
    frame();
    EXPECT_EQ(news(), "dialog enters; dialog exits; dialog still here; dialog dies; ");
}

TEST_F(SceneGraphTest, APushedSceneHaltsTheOneBeneathUntilItIsPopped) {
    Witness* list = show(witness("list"));
    list->scheduleOnce("later", 1, [list] { list->note("timer"); });
    director.pushScene(Scene::holding(witness("replay")));
    step(5);
    EXPECT_EQ(news(), "list enters; list exits; replay enters; ");

    director.popScene();
    // The one-second timer stayed silent through 5 seconds beneath the other scene and goes off
    // within 1.1 seconds of running again.
    step(1.1);
    EXPECT_EQ(news(), "replay exits; list enters; replay dies; list timer; ");
}

TEST_F(SceneGraphTest, AFadeSwitchesScenesInTheDarkAndTakesNoTouch) {
    show(witness("old"))->listenToTouches(true);
    Witness* next = witness("new");
    next->addChild(make<ColorLayer>(kWhite));
    next->listenToTouches(true);
    // The fade takes one second and swaps the scenes halfway, so at 0.5 the new white scene is
    // still nearly black. Taps at the start and at the middle reach neither scene.
    director.replaceScene(Scene::holding(next), 1);

    tap(Vec2{10, 10});
    step(0.5);
    draw();
    EXPECT_LT(pixel({640, 360}).r, 20);
    tap(Vec2{10, 10});
    EXPECT_EQ(news(), "old enters; old exits; new enters; old dies; ");

    step(0.5);
    draw();
    EXPECT_EQ(pixel({640, 360}), kWhite);
    tap(Vec2{10, 10});
    EXPECT_EQ(news(), "new tap; ");
}

TEST_F(SceneGraphTest, TouchesGoFromTheTopDownUntilSwallowedAndKeysToEveryShownListener) {
    Layer* root = show(make<Layer>());
    // Added out of z order on purpose of the check: the tap visits glass (3), which lets it
    // through, then modal (2), which swallows it before floor (1). Hidden (4) gets neither touch
    // nor key.
    for (const auto& [name, z] : {std::pair{"glass", 3}, {"floor", 1}, {"hidden", 4}, {"modal", 2}}) {
        Witness* node = root->addChild(witness(name), z);
        node->listenToTouches(node->name() != "glass");
        node->setKeysEnabled(true);
    }
    root->find("hidden")->setVisible(false);
    // Throws away the entries about entering.
    news();

    tap(Vec2{10, 10});
    EXPECT_EQ(news(), "glass tap; modal tap; ");
    press(Key::Back);
    EXPECT_EQ(news(), "glass key; modal key; floor key; ");

    // The finger stays down while the scene is replaced, so both nodes that had claimed the touch
    // must hear of its cancelling. Later entries are left open.
    finger().touchBegan({10, 10});
    run(make<Scene>());
    EXPECT_THAT(news(), testing::StartsWith("glass cancel; modal cancel; "));
}

TEST_F(SceneGraphTest, TimersKeepTheirBeatAndStartAfreshWhenScheduledAgain) {
    Layer* layer = show(make<Layer>());
    int pumps = 0, alarms = 0;
    // The first run comes after the delay of 1.0, the next ones 0.2 apart: 1 run at 1.0 seconds
    // and 50 more in the following 10 make 51.
    layer->schedule(
        "pump", 0.2, [&] { ++pumps; }, 1.0);
    layer->scheduleOnce("alarm", 1, [&] { ++alarms; });
    step(0.9);
    // The same name replaces the waiting timer and counts from now, so the alarm is due at 1.9
    // instead of 1.0 and goes off once, not twice.
    layer->scheduleOnce("alarm", 1, [&] { ++alarms; });
    step(0.1);
    EXPECT_EQ(std::pair(pumps, alarms), std::pair(1, 0));
    step(10);
    EXPECT_EQ(std::pair(pumps, alarms), std::pair(51, 1));

    layer->pause();
    step(1);
    EXPECT_EQ(pumps, 51);
}

TEST_F(SceneGraphTest, OneLongFrameRunsEveryStepThatItCoversInOrder) {
    Layer* layer = show(make<Layer>());
    Node* tile = layer->addChild(make<Node>());
    std::vector<float> stops;
    const auto stop = [&] { return act::call([&] { stops.push_back(tile->position().x); }); };
    layer->runAction(act::sequence({
        act::spawn({act::on(tile, act::moveTo(0.2, {100, 0})), act::delay(0.5)}),
        stop(),
        act::repeat(act::sequence({act::on(tile, act::moveBy(0.1, {10, 0})), stop()}), 3),
        act::on(tile, act::moveBy(1, {0, 50})),
    }));

    // The spawn lasts as long as its longest part, 0.5, and the three moves take 0.3. That leaves
    // 0.5 of the frame for the last move, half of its 50, hence 25. Time left over from one step
    // must pass into the next for this to hold.
    frame(1.3);
    EXPECT_THAT(stops, ElementsAre(100, 110, 120, 130));
    EXPECT_NEAR(tile->position().y, 25, 0.01);
    frame(0.5);
    EXPECT_FALSE(layer->hasActions());
}

TEST_F(SceneGraphTest, AnActionKeepsItsTargetAliveAndFreesItWhenItNeverRuns) {
    Layer* layer = show(make<Layer>());
    Witness* tile = layer->addChild(witness("tile"));
    layer->runAction(act::sequence({act::on(tile, act::moveTo(1, {100, 0})), act::delay(100)}));
    // The tile leaves the tree, but the layer's sequence still holds it. Its move is over after
    // one second, while the delay of 100 keeps the sequence and so the tile alive until the scene
    // goes.
    tile->removeFromParent();
    step(2);
    EXPECT_EQ(news(), "tile enters; tile exits; ");
    run(make<Scene>());
    EXPECT_EQ(news(), "tile dies; ");
}

TEST_F(SceneGraphTest, DrawingFollowsOrderAnchorScaleClippingAndOpacity) {
    constexpr Color kRed{255, 0, 0}, kBlue{0, 0, 255};
    Layer* root = show(make<Layer>());
    ColorLayer* square = root->addChildAt(make<ColorLayer>(kRed, Size{100, 100}), {200, 200}, 2);
    square->setAnchor(kAnchorMiddle);
    // Scaled about its middle at 200, the square of 100 covers 100 to 300. Pixel 100 is therefore
    // red and pixel 99 shows the blue below. The clipping ends before 400, which stays black.
    square->setScale(2);
    root->addChild(make<ClippingNode>(Rect{{0, 0}, {400, 400}}), 1)->addChild(make<ColorLayer>(kBlue));
    Node* faded = root->addChildAt(make<Node>(), {600, 0});
    faded->addChild(make<ColorLayer>(kWhite, Size{50, 50}));
    // Set on the parent but seen on its child: white at 128 of 255 over black gives about 128.
    faded->setOpacity(128);

    draw();
    EXPECT_EQ(pixel({100, 299}), kRed);
    EXPECT_EQ(pixel({99, 299}), kBlue);
    EXPECT_EQ(pixel({400, 399}), kBlack);
    EXPECT_NEAR(pixel({610, 10}).g, 128, 2);
}

TEST_F(SceneGraphTest, AFrameStartsBlackWhereverItsPicturesLeaveTheWindowOpen) {
    Layer* root = show(make<Layer>());
    // An opaque picture over the whole window, then only a small square: nothing of the first may stay.
    Sprite* backdrop = root->addChildAt(make<Sprite>("imges/majinag/mainHall/bg.jpg"), {640, 360});
    draw();
    EXPECT_NE(pixel({5, 5}), kBlack);
    backdrop->removeFromParent();
    root->addChildAt(make<ColorLayer>(kWhite, Size{10, 10}), {640, 360});
    draw();
    EXPECT_EQ(pixel({5, 5}), kBlack);
    // With no anchor set, the square reaches from 640 to 650, so this point lies inside it.
    EXPECT_EQ(pixel({645, 365}), kWhite);
}

}  // namespace
