/*
 * Tests the create-room screens that have tabs, all with the same tables: a screen has tabs, a tab
 * has steps, and a step names the widgets to tap and the values that a confirm must then send. The
 * steps of a tab go on from each other, so their order matters and a new one belongs at the end.
 * The parameterized tests run for each entry of kScreens; those at the end look at single screens,
 * at pages that are not offered, and at the time spent waiting for a room.
 */
#include <sstream>

#include "createroom/ChaoShanCreateRoomLayer.h"
#include "createroom/editions/DingpuCreateRoomLayer.h"
#include "createroom/editions/SaiwenCreateRoomLayer.h"
#include "createroom/editions/XunWuCreateRoomLayer.h"
#include "createroom/editions/YanboCreateRoomLayer.h"
#include "lobby/hall/MaJiangHallLayer.h"
#include "room/entry/CEMaJiangRoomLayer.h"
#include "tests/createroom/CreateRoomTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// Taps, each step going on from the one before, and what a confirm then sends and costs.
struct Step {
    // Widget names separated by spaces. Empty in the first step of a tab, which therefore checks
    // the defaults.
    std::string taps;
    std::vector<int> values;  ///< Rule set, hands, players, bird tiles, win type and the three rule words.
    std::string cost;
};
using Steps = std::vector<Step>;

struct Tab {
    std::string button, page;
    Steps steps;
};

struct Screen {
    const char* name;
    Scene* (*open)();
    std::vector<Tab> tabs;
};

// Gives the readable name that the test framework puts behind the test's name. It may hold only
// letters, digits and underscores and must differ for each screen.
void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

// The first list is taken by value, so extending a shared list for one screen leaves it unchanged
// for the others. The added steps start from the state that the last step of the first list left
// behind.
Steps operator+(Steps first, const Steps& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// clang-format off
const Steps kShortChaoshan = {
    {"", {31, 8, 4, 2, 1, 0, 0, 0}, "x2"},
    {"cjfj_16ju cjfj_chihu cjfj_wuma CheckBox_hupaizuozhuang", {31, 16, 4, 0, 2, 1, 0, 0}, "x4"},
    {"CheckBox_hupaizuozhuang cjfj_4ma", {31, 16, 4, 4, 2, 1, 0, 0}, "x4"},
    {"CheckBox_lunzhuang cjfj_zimo cjfj_6ma cjfj_8ju", {31, 8, 4, 6, 1, 0, 0, 0}, "x2"},
};
// Follows on from 8 hands and 6 bird tiles. The price grows with the hands, x2 for every 8, so 24
// cost x6 and 48 cost x12.
const Steps kChaoshan = kShortChaoshan + Steps{
    {"cjfj_24ju cjfj_8ma", {31, 24, 4, 8, 1, 0, 0, 0}, "x6"},
    {"cjfj_48ju cjfj_2ma", {31, 48, 4, 2, 1, 0, 0, 0}, "x12"},
};

// The rule words are sums of bits. guipai_wanfa_wuzi is 0x1 and guipai_wanfa_wufeng 0x2; they
// exclude each other, and a second tap switches the chosen one off. The two guipai_ckb boxes add
// 0x8 and 0x10 to the second word, but do nothing while guipai_wugui is chosen, as the second step
// shows. Going back to guipai_wugui also clears them: the later guipai_fangui sends a plain 3.
const Steps kShortWild = {
    {"", {32, 8, 4, 2, 1, 0, 0, 0}, "x2"},
    {"guipai_ckb_wuguijiabei guipai_ckb_siguihupai guipai_wanfa_wuzi", {32, 8, 4, 2, 1, 0x1, 0, 0}, "x2"},
    {"guipai_baibanzuogui guipai_wanfa_wufeng guipai_chihu guipai_8ma", {32, 8, 4, 8, 2, 0x2, 1, 0}, "x2"},
    {"guipai_wanfa_wufeng CheckBox_hupaizuozhuang guipai_ckb_wuguijiabei", {32, 8, 4, 8, 2, 0x8, 0x9, 0}, "x2"},
    {"checkbox_xiaohu_guipai guipai_fongzhongzuogui guipai_ckb_siguihupai", {32, 8, 4, 8, 2, 0x18, 0x1a, 0}, "x2"},
    {"CheckBox_jihubuchuhu guipai_wugui guipai_jushu_16", {32, 16, 4, 8, 2, 0x38, 0, 0}, "x4"},
    {"CheckBox_genzhuang checkbox_xiaohu_guipai guipai_fangui guipai_wuma", {32, 16, 4, 0, 2, 0x68, 3, 0}, "x4"},
};

// The third word collects the hand bonuses. tuidaohu_7dui4bei is its bit 0x1 and stays on when
// tapped again; it goes only when tuidaohu_7dui2bei is chosen, which turns 0x25 into 0x2c together
// with the new 0x8. In the last step tuidaohu_lunzhuang takes 0x8 out of the first word, 0x49 to
// 0x41.
const Steps kShortPushDown = {
    {"", {33, 8, 4, 2, 1, 0, 0, 0}, "x2"},
    {"tuidaohu_budaifeng tuidaohu_7dui4bei tuidaohu_13yao8bei tuidaohu_siguihupai", {33, 8, 4, 2, 1, 0x1, 0, 0x21}, "x2"},
    {"tuidaohu_hupaizuohu tuidaohu_7dui4bei tuidaohu_pengpenghu2bei tuidaohu_6ma", {33, 8, 4, 6, 1, 0x9, 0, 0x25}, "x2"},
    {"tuidaohu_gengzhuang tuidaohu_7dui2bei tuidaohu_qingyise4bei tuidaohu_fangui", {33, 8, 4, 6, 1, 0x49, 3, 0x2c}, "x2"},
    {"tuidaohu_quanfeng8bei tuidaohu_wuguijiabei tuidaohu_16ju", {33, 16, 4, 6, 1, 0x49, 0xb, 0x3c}, "x4"},
    {"tuidaohu_yao96bei tuidaohu_siguihupai tuidaohu_lunzhuang", {33, 16, 4, 6, 1, 0x41, 0x1b, 0x7c}, "x4"},
};
const Steps kPushDown = kShortPushDown + Steps{{"tuidaohu_48ju tuidaohu_wugui", {33, 48, 4, 6, 1, 0x41, 0, 0x7c}, "x12"}};

// Two screens share this page but start from different win types and ask different prices for 24
// and 48 hands, so these come in as parameters.
Steps concealedHand(int winType, const char* costOf24, const char* costOf48) {
    return {
        {"", {32, 8, 4, 2, winType, 0, 0, 0}, "x2"},
        // The concealed-hand pair is not sent, and leaves the dealer rule alone.
        {"mq_bumenqing mq_wuzi mq16ju", {32, 16, 4, 2, winType, 0x1, 0, 0}, "x4"},
        {"mq_hupaizuohu mq_menqingjiabei mq_wufeng mq_zimo mq_24ju", {32, 24, 4, 2, 1, 0xa, 0, 0}, costOf24},
        {"mq_xiaohu mq_chihu mq_48ju tuidaohu_baibanzuogui tuidaohu_wuguijiabei", {32, 48, 4, 2, 2, 0x1a, 0x9, 0}, costOf48},
        {"mq_jihu tuidaohu_siguihupai tuidaohu_4ma", {32, 48, 4, 4, 2, 0x3a, 0x19, 0}, costOf48},
        {"mq_genzhuang", {32, 48, 4, 4, 2, 0x7a, 0x19, 0}, costOf48},
    };
}

// The first tab is the one a screen opens with. Button names are no guide to the page: cjfj_csgp
// opens Node_guangdongtuidaohu on yanbo, but Node_chaosanguipai on chaoshan and dingpu. Pages of
// one screen may use the same widget names, so a tap has to reach the page that is shown.
const Screen kScreens[] = {
    {"chaoshan", ChaoShanCreateRoomLayer::scence, {
        {"cjfj_csmj", "Node_chaosanmajiang", kChaoshan},
        {"cjfj_csgp", "Node_chaosanguipai", kShortWild + Steps{{"guipai_jushu_24", {32, 24, 4, 0, 2, 0x68, 3, 0}, "x6"}}},
        {"cjfj_tdh", "Node_tuidaohu", kPushDown},
    }},
    {"dingpu", DingpuCreateRoomLayer::scence, {
        {"cjfj_csmj", "Node_chaosanmajiang", kShortChaoshan},
        {"cjfj_csgp", "Node_chaosanguipai", kShortWild},
        {"cjfj_tdh", "Node_tuidaohu", kShortPushDown},
        {"cjfj_nnmj", "Node_chaoanmenqing", concealedHand(2, "x8", "x16")},
    }},
    {"yanbo", YanboCreateRoomLayer::scence, {
        {"cjfj_csmj", "Node_guangdongmajiang", kChaoshan},
        {"cjfj_csgp", "Node_guangdongtuidaohu", kPushDown},
        {"cjfj_tdh", "Node_hongzhongmajaing", kChaoshan},
        {"cjfj_nnmj", "Node_chaosanmajaing", kChaoshan},
        {"cjfj_xwmj", "Node_jingmentuidaohu", kPushDown + Steps{
            {"tuidaohu_2ren", {33, 48, 2, 6, 1, 0x41, 0, 0x7c}, "x12"},
            {"tuidaohu_3ren", {33, 48, 3, 6, 1, 0x41, 0, 0x7c}, "x12"}}},
        {"cjfj_xwdg", "Node_guangdongmenqing", concealedHand(1, "x6", "x12")},
    }},
    {"xunwu", XunWuCreateRoomLayer::scence, {
        {"cjfj_xwmj", "Node_xuwunajiang", {
            {"", {121, 8, 4, 2, 2, 0, 3, 0}, "x1"},
            {"cjfj_16ju xuwu_3ren_0 cjfj_zimo guipai_baibanzuogui_0 CheckBox_hupaizuozhuang", {121, 16, 3, 2, 1, 1, 1, 0}, "x2"},
            {"cjfj_48ju xuwu_2ren_0 cjfj_8ma guipai_wugui_0", {121, 48, 2, 8, 1, 1, 0, 0}, "x6"}}},
        {"cjfj_xwdg", "Node_xuwudeguo", {
            {"", {122, 8, 4, 2, 2, 0, 3, 0}, "x1"},
            {"guipai_jushu_24 xuwu_2ren_0_0 guipai_wanfa_wuzi CheckBox_hupaizuozhuang", {122, 24, 2, 2, 2, 0x9, 3, 0}, "x3"},
            {"guipai_wanfa_wufeng CheckBox_genzhuang guipai_fongzhongzuogui guipai_4ma", {122, 24, 2, 4, 2, 0x4a, 2, 0}, "x3"}}},
        {"cjfj_xwmq", "Node_xuwumenqing", {
            {"", {123, 8, 4, 2, 2, 0x80, 3, 0}, "x1"},
            {"tuidaohu_48ju xuwu_3ren_0_0_0 guipai_zimo guipai_wanfa_wufeng tuidaohu_wuma", {123, 48, 3, 0, 1, 0x81, 3, 0}, "x6"},
            {"tuidaohu_menqingfabbei CheckBox_hupaizuozhuang tuidaohu_wugui", {123, 48, 3, 0, 1, 0x9, 0, 0}, "x6"},
            {"CheckBox_genzhuang", {123, 48, 3, 0, 1, 0x49, 0, 0}, "x6"}}},
        {"cjfj_gzmj", "Node_guangzhoumajiang", {
            {"", {124, 8, 4, 2, 2, 0, 0, 0}, "x1"},
            {"cjfj_48ju xuwu_2ren cjfj_zimo guipai_fangui cjfj_6ma", {124, 48, 2, 6, 1, 0, 3, 0}, "x8"}}},
    }},
    {"saiwen", SaiwenCreateRoomLayer::scence, {
        {"cjfj_xwmj", "Node_ningdumajiang", {
            {"", {71, 8, 4, 0, 1, 1, 0, 0}, "x2"},
            {"cjfj_48ju cjfj_4ma cjfj_chihu CheckBox_lunzhuang", {71, 48, 4, 4, 2, 0, 0, 0}, "x12"}}},
        {"cjfj_xwdg", "Node_shichengfanghu", {
            {"", {72, 8, 4, 0, 1, 0, 0, 0}, "x2"},
            {"cjfj_24ju CheckBox_hupaizuozhuang", {72, 24, 4, 0, 1, 1, 0, 0}, "x6"}}},
        {"cjfj_xwmq", "Node_shichengxuanbao", {
            {"", {73, 8, 4, 0, 1, 0x8, 3, 1}, "x2"},
            {"guipai_fangui CheckBox_deguo cjfj_chihu", {73, 8, 4, 0, 2, 0x8, 3, 0}, "x2"},
            {"guipai_wugui", {73, 8, 4, 0, 2, 0x8, 0, 0}, "x2"}}},
        {"cjfj_gzmj", "Node_shichengjiazhongmo", {
            {"", {74, 8, 4, 0, 1, 0, 0, 0}, "x2"},
            {"CheckBox_mohongzhongbupai CheckBox_hupaizuozhuang", {74, 8, 4, 0, 1, 1, 0, 0}, "x2"}}},
        {"cjfj_gzcg", "Node_yihuangmajiang", {
            {"", {75, 8, 4, 0, 2, 0, 10, 0}, "x2"},
            {"tuidaohu_fengding10pao shangzhuang", {75, 8, 4, 0, 2, 1, 20, 0}, "x2"},
            {"tuidaohu_fengding20pao bang1pao bushaozhuang", {75, 8, 4, 0, 2, 0, 10, 1}, "x2"}}},
    }},
};
// clang-format on

class TabbedScreen : public CreateRoomTest {
public:
    void tapAll(const std::string& names) {
        std::istringstream words(names);
        for (std::string name; words >> name;) tap(name);
    }

    Values confirm() {
        // Confirming lays the room-entry layer over the screen, which would swallow the next taps.
        // Taking the request out of the service lets the following confirm be judged by itself.
        tap("btn_create_confirm");
        uncover();
        return requested();
    }

    void follow(const Step& step) {
        SCOPED_TRACE(step.taps);
        tapAll(step.taps);
        EXPECT_EQ(confirm(), room(step.values));
        EXPECT_TRUE(showsText(step.cost));
    }

    /// The captions of the options that look chosen.
    std::vector<std::string> chosenCaptions() {
        std::vector<std::string> captions;
        for (Widget* widget : all<Widget>()) {
            const auto* box = dynamic_cast<CheckBox*>(widget);
            // A check box is chosen when selected. The other options are buttons that are disabled
            // once chosen, so here a disabled widget counts as a chosen one.
            if (box ? !box->isSelected() : widget->isEnabled()) continue;
            for (const std::string& caption : texts(widget)) captions.push_back(caption);
        }
        return captions;
    }
};

class EveryScreen : public TabbedScreen, public testing::WithParamInterface<Screen> {};
// The empty first argument leaves the test names without a prefix, and PrintTo supplies the part
// for the screen.
INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(kScreens), testing::PrintToStringParamName());

TEST_P(EveryScreen, SendsWhatIsChosenOnEachTabAndKeepsItPerPage) {
    const Screen& screen = GetParam();
    run(screen.open());
    EXPECT_TRUE(shown(screen.tabs.front().page));
    for (int number = 1; const Tab& tab : screen.tabs) {
        SCOPED_TRACE(tab.page);
        tap(tab.button);
        for (const Tab& other : screen.tabs) {
            EXPECT_EQ(shown(other.page) != nullptr, &other == &tab);
            EXPECT_EQ(shown<Button>(other.button)->isEnabled(), &other != &tab);
        }
        screenshot(format("createroom_%s_%d", screen.name, number++));
        for (const Step& step : tab.steps) follow(step);
    }

    // The second round goes back to the tabs without touching their options: each page must still
    // hold the values of its last step. The auto-play box was tapped once and applies to all of
    // them, which shows as 1 in the last value.
    tap("CheckBox_chaoshituoguan");
    for (const Tab& tab : screen.tabs) {
        tap(tab.button);
        EXPECT_EQ(confirm(), room(tab.steps.back().values, 1)) << tab.page;
    }

    // A screen opened anew starts from its defaults; neither the options nor auto-play are carried
    // over.
    run(screen.open());
    EXPECT_EQ(confirm(), room(screen.tabs.front().steps.front().values));
}

TEST_P(EveryScreen, TheCloseButtonAndTheBackKeysReturnToTheHall) {
    // Each way out starts from a fresh screen. The last one presses Back while the room-entry
    // layer is on top, which must lead to the hall too.
    const std::function<void()> exits[] = {
        [this] { tap("btn_close"); },
        [this] { press(Key::Backspace); },
        [this] {
            tap("btn_create_confirm");
            press(Key::Back);
        },
    };
    for (const auto& leave : exits) {
        run(GetParam().open());
        leave();
        EXPECT_TRUE(shown<MaJiangHallLayer>());
    }
}

TEST_F(TabbedScreen, TheHallOpensTheChaoshanScreen) {
    run(MaJiangHallLayer::scene(false, false));
    tap("chuangjian");
    EXPECT_TRUE(shown<ChaoShanCreateRoomLayer>());
}

TEST_F(TabbedScreen, TheWidgetsShowWhatIsSent) {
    run(ChaoShanCreateRoomLayer::scence());
    EXPECT_THAT(chosenCaptions(), ElementsAre("8局", "自摸胡", "轮庄", "2马"));

    // guipai_wanfa_wufeng replaces guipai_wanfa_wuzi, and guipai_ckb_siguihupai stays off because
    // guipai_wugui is still chosen. The next line chooses guipai_fangui first, after which both
    // boxes can be switched on; guipai_wugui then clears them in the display as it does in the
    // values.
    tapAll("cjfj_csgp CheckBox_lunzhuang guipai_wanfa_wuzi guipai_wanfa_wufeng guipai_ckb_siguihupai");
    EXPECT_THAT(chosenCaptions(), ElementsAre("8局", "自摸胡", "轮庄", "无风", "无鬼", "2马"));
    tapAll("guipai_wanfa_wufeng guipai_fangui guipai_ckb_siguihupai guipai_ckb_wuguijiabei CheckBox_hupaizuozhuang");
    EXPECT_THAT(chosenCaptions(), ElementsAre("8局", "自摸胡", "胡牌坐庄", "翻鬼", "无鬼翻倍", "四鬼胡牌", "2马"));
    tap("guipai_wugui");
    EXPECT_THAT(chosenCaptions(), ElementsAre("8局", "自摸胡", "胡牌坐庄", "无鬼", "2马"));

    run(YanboCreateRoomLayer::scence());
    // mq_bumenqing never appears in the request, so its caption is the one sign that the tap was
    // taken.
    tapAll("cjfj_xwdg mq_bumenqing");
    EXPECT_THAT(chosenCaptions(), ElementsAre("8局", "自摸胡", "轮庄", "不加倍", "无鬼", "2马"));

    run(SaiwenCreateRoomLayer::scence());
    tap("cjfj_gzcg");
    EXPECT_THAT(chosenCaptions(), ElementsAre("8局", "10炮封顶", "不烧庄", "不绑炮", "无马"));
}

TEST_F(TabbedScreen, TheWithheldPagesStayHiddenButAreWhole) {
    const Tab withheld[] = {
        {"cjfj_nnmj",
         "Node_nanningmajiang",
         {{"", {41, 8, 4, 2, 2, 0x20, 0, 0}, "x2"},
          {"nanning_16ju cjfj_3ren cjfj_zimo cjfj_8ma CheckBox_jihubuchihu", {41, 16, 3, 8, 1, 0, 0, 0}, "x4"}}},
        {"cjfj_xwmj",
         "Node_xunwumajiang",
         {{"", {121, 8, 4, 2, 2, 0, 3, 0}, "x2"},
          {"cjfj_16ju xuwu_2ren guipai_ckb_wuguijiabei guipai_ckb_siguihupai", {121, 16, 2, 2, 2, 0, 0x1b, 0}, "x4"}}},
    };
    // The layer itself is needed here, not its scene, because these pages can be reached only by
    // calling ShowSelectTab().
    auto* screen = show(ChaoShanCreateRoomLayer::create());
    for (int number = 4; const Tab& tab : withheld) {
        screen->ShowSelectTab(number);
        for (const std::string& name : {tab.button, tab.page, std::string("cjfj_xwdg"), std::string("cjfj_csmj_0")}) {
            EXPECT_FALSE(shown(name)) << name;
        }
        // Selecting the page has not made it visible, and taps need a visible widget, so the test
        // shows it by hand. Its options must then work like those of any other page.
        screen->find(tab.page)->setVisible(true);
        screenshot(format("createroom_chaoshan_%d", number++));
        for (const Step& step : tab.steps) follow(step);
    }

    // Number 6 has no page behind it, so a confirm must send nothing.
    screen->ShowSelectTab(6);
    EXPECT_EQ(confirm(), Values{});
}

TEST_F(TabbedScreen, WaitsUnderTheRoomEntryAndIsUsableAgainAfterARefusal) {
    run(ChaoShanCreateRoomLayer::scence());
    // The taps behind the first confirm fall on the covered screen and must be lost. One request
    // proves it for the second confirm; the comparison at the end proves it for cjfj_48ju and
    // cjfj_tdh, since the same 16 hands of the first tab are sent again.
    tapAll("cjfj_16ju btn_create_confirm cjfj_48ju cjfj_tdh btn_create_confirm");
    EXPECT_EQ(roomService.count({55, 513}), 1u);
    const Values first = requested();

    roomService.send(CMD_Jiumo_Action_Error::kCommand, Payload(sizeof(CMD_Jiumo_Action_Error)));
    ASSERT_TRUE(waitUntil([this] { return !shown<CEMaJiangRoomLayer>(); }));
    EXPECT_EQ(confirm(), first);
}

}  // namespace
