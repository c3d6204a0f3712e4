/*
 * Drives the question box, short tips, loading spinner and avatar with simulated keys, taps and
 * time, and checks what can then be seen or touched. The fixture is its own listener: callbacks
 * append to one string, and news() hands that over and empties it. The avatar sits on the screen
 * beneath the popups, so whether "avatar;" turns up after a tap tells whether a popup let the
 * touch through.
 */
#include "tests/support/GameTest.h"
#include "widgets/CAutoAdjustTipShowInfoDlg.h"
#include "widgets/CConfirmOkCancelLayer.h"
#include "widgets/UserIconSprite.h"
#include "widgets/ZJHCommonLoadingDlg.h"

using namespace engine;

namespace {

// Both callbacks write to one string, so a test checks their order as well as their content:
// Cancel must give "0/12;exit;", the answer before the exit.
struct Listener : ITopKeybackLayerListener, ConfirmOkCancelDlgEventListner {
    void OnTopKeybackLayerExit() override { heard += "exit;"; }
    void OnConfirmOkCancel(int result, unsigned long tag) override { heard += format("%d/%lu;", result, tag); }

    std::string heard;
};

/// A screen with an avatar in its corner, whose taps show whether a touch got through.
class DialogsTest : public Listener, public GameTest {
protected:
    DialogsTest() {
        screen->addChildAt(make<Sprite>("common/landscape.png"), {640, 360});
        avatar = screen->addChildAt(
            UserIconSprite::create(make<Sprite>("common/landscape.png"), "person/mal.png", "person/ui_head.png"),
            kAvatar);
        avatar->setOnClickListener([this] { heard += "avatar;"; });
    }

    void ask() {
        auto* dialog = screen->addChild(CConfirmOkCancelLayer::create(0));
        dialog->SetLisnter(this, 12);
        dialog->setTopKeybackListner(this);
    }
    std::string news() { return std::exchange(heard, ""); }

    static constexpr Vec2 kAvatar{100, 620};
    Layer* screen = show(make<Layer>());
    UserIconSprite* avatar;
};

TEST_F(DialogsTest, TheQuestionStaysAfterOkAndGoesOnCancelOrBack) {
    ask();
    screenshot("confirm_dialog");
    EXPECT_TRUE(showsText("你确定要退出房间?"));
    tap(kAvatar);
    tap("Button_ok");
    EXPECT_EQ(news(), "1/12;");
    tap("Button_cancel");
    EXPECT_EQ(news(), "0/12;exit;");

    for (const Key key : {Key::Back, Key::Backspace}) {
        ask();
        press(key);
        EXPECT_EQ(news(), "exit;");
    }
    ask();
    run(make<Scene>());
    EXPECT_EQ(news(), "exit;");
}

TEST_F(DialogsTest, TipsKeepTheirOwnTimeAndGoWithTheirModalLayer) {
    ZFModelLayer* modal = screen->addChild(make<ZFModelLayer>());
    modal->setTopKeybackListner(this);
    modal->ShowTipTextDlgAuto2("连接服务器失败,请稍后重试!", {640, 360}, 1, 40);
    modal->ShowTipTextDlgAuto2("第一行\n第二行", {640, 200}, 5, 28);
    screenshot("tips");
    // 1.05 s is past the first tip's one second but inside its fade, so both texts remain; at 1.15
    // s it has gone and the five-second tip stays.
    step(1.05);
    EXPECT_EQ(texts().size(), 2u);
    step(0.1);
    EXPECT_THAT(texts(), testing::ElementsAre("第一行\n第二行"));

    press(Key::Back);
    tap(kAvatar);
    EXPECT_EQ(news(), "exit;avatar;");
    EXPECT_TRUE(texts().empty());
}

TEST_F(DialogsTest, ATipBoxHasFivePointsAroundItsTextAndATipOfNoSecondsOnlyFades) {
    ZFModelLayer* modal = screen->addChild(make<ZFModelLayer>());
    modal->ShowTipTextDlgAuto2("", {300, 200}, 0, 40);
    modal->ShowTipTextDlgAuto2("第一行\n第二行", {900, 200}, 0, 40);
    const std::vector<CAutoAdjustTipShowInfoDlg*> tips = all<CAutoAdjustTipShowInfoDlg>();
    ASSERT_EQ(tips.size(), 2u);
    for (CAutoAdjustTipShowInfoDlg* tip : tips) {
        const Size text = all<Label>(tip).at(0)->size();
        // The box is centred on the tip with 5 points on each side. An empty text of 0 by 0 at
        // (300, 200) gives a 10 by 10 box from (295, 195).
        const Rect expected{tip->position() - Vec2{text.width / 2 + 5, text.height / 2 + 5},
                            {text.width + 10, text.height + 10}};
        const Rect box = all<ColorLayer>(tip).at(0)->boundsInParent();
        EXPECT_EQ((Rect{tip->position() + box.origin, box.size}), expected);
    }
    EXPECT_EQ(all<ColorLayer>(tips[0]).at(0)->size(), (Size{10, 10}));
    EXPECT_GT(all<ColorLayer>(tips[1]).at(0)->size().height, 2 * 40);

    // With no seconds to wait the fade alone is left: it still shows at 0.09 s and is over by 0.11
    // s.
    step(0.09);
    EXPECT_EQ(all<CAutoAdjustTipShowInfoDlg>().size(), 2u);
    step(0.02);
    EXPECT_TRUE(all<CAutoAdjustTipShowInfoDlg>().empty());
}

TEST_F(DialogsTest, ALongTextFromTheServerStaysWholeOnTheScreen) {
    const std::string refusal = "您的账号已在其他设备上登录，如果这不是您本人的操作，请尽快修改密码并联系客服处理";
    ZFModelLayer* modal = screen->addChild(make<ZFModelLayer>());
    modal->ShowTipTextDlgAuto2(refusal, {640, 300}, 2, 34);
    modal->ShowTipTextDlgAuto2("一行", {640, 500}, 2, 34);
    screenshot("tip_long_text");
    EXPECT_THAT(texts(), testing::ElementsAre(refusal, "一行"));
    for (Node* tip : all<CAutoAdjustTipShowInfoDlg>()) {
        for (const Node* background : all<ColorLayer>(tip)) {
            const Rect bounds = background->boundsInParent();
            // The background's bounds are relative to the tip, so the tip's x is added before
            // comparing with the screen's 0 to 1280.
            EXPECT_GE(tip->position().x + bounds.origin.x, 0);
            EXPECT_LE(tip->position().x + bounds.right(), 1280);
        }
    }
}

TEST_F(DialogsTest, TheSpinnerBlocksTouchesUntilItsTimeIsUp) {
    screen->addChild(ZJHCommonLoadingDlg::node(2, 2));
    step(1.8);
    screenshot("spinner");
    tap(kAvatar);
    EXPECT_EQ(news(), "");
    step(0.2);
    tap(kAvatar);
    EXPECT_EQ(news(), "avatar;");

    screen->addChild(ZJHCommonLoadingDlg::node(2, 10), 30, ZJHCommonLoadingDlg::kTag);
    step(1);
    screen->removeChildByTag(ZJHCommonLoadingDlg::kTag);
    // Runs beyond the removed spinner's ten seconds, so a timeout that outlived it would have
    // fired before the tap.
    step(10);
    tap(kAvatar);
    EXPECT_EQ(news(), "avatar;");

    screen->addChild(ZJHCommonLoadingDlg::node(2, 0));
    step(60);
    EXPECT_TRUE(shown<ZJHCommonLoadingDlg>());
}

TEST_F(DialogsTest, AnAvatarTakesTheTapsThatBeginAndEndOnItWhileEnabled) {
    // Of the three drags and the tap, only the third drag counts: it starts and ends on the
    // avatar, 30 points apart each way. Leaving, arriving from outside and tapping while disabled
    // add nothing.
    drag(kAvatar, {640, 360});
    drag({640, 360}, kAvatar);
    drag(kAvatar, kAvatar + Vec2{30, 30});
    avatar->setEnabled(false);
    tap(kAvatar);
    EXPECT_EQ(news(), "avatar;");

    avatar->changeIcon(dataFile("no such file"));
    EXPECT_TRUE(shownPicture("pic_default_avtar@2x.png"));
}

}  // namespace
