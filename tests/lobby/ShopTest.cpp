/*
 * Drives the shop from the tap on a pack to the report of the payment, with a test hall at one end
 * and recorded Java calls at the other. A tap sends an order request, the hall's order starts a
 * payment through Java, and endPayment() feeds back the result, which the hall then receives as
 * paid or not paid. The later tests follow a paid report through its repeat, a lost connection, a
 * logout and a change of user.
 */
#include <thread>

#include "app/JNIDataHelper.h"
#include "lobby/shop/ChongZhiConfirmMiddleDlg.h"
#include "tests/lobby/HallFixture.h"

using namespace engine;
using namespace testing;

namespace {

constexpr CMD_Command kOrderRequest{58, 889}, kOrder{58, 891}, kPaid{58, 708}, kNotPaid{58, 709};
constexpr int kInterface = 5;

class Shop : public HallFixture {
protected:
    Shop() { tap("shop"); }

    static Payload order(int id) {
        return Payload(372)
            .i32s(4, {id, kInterface})
            .text(12, "no-" + std::to_string(id))
            .text(112, "private")
            .text(212, "notify");
    }
    /// The report on a second pack.
    static Payload report(int id) {
        return Payload(304)
            .i32s(0, {kUserId, kInterface, 30, 1, 100, id})
            .text(24, "no-" + std::to_string(id))
            .i32s(124, {kChannelId, 37, 2});
    }
    void orderSecondPack(int id) {
        tap("Button_3");
        tell(kOrder, order(id));
        step(1.1);
    }
    void endPayment(int result, int interfaceType = kInterface) {
        // The result comes in on a thread of its own, which is joined before frame(), so that the
        // frame already finds the result and can act on it.
        std::jthread([=] { JNIDataHelper::on_AndroidAddtionCommonPayResult(interfaceType, result, 8, 9); }).join();
        frame();
    }
    void wait(int seconds) {
        for (int i = 0; i < seconds; ++i) frame(1);
    }
    std::vector<RecordingJava::Arguments> payments() { return java.callsTo("JNIStartAddtionCommonPay_Android_Method"); }
};

TEST_F(Shop, EachPackAsksForItsOwnOrderAndARefusalStartsNoPayment) {
    screenshot("hall_shop");
    int item = 0;
    for (const auto& [button, price] :
         {std::pair{"Button_6", 6}, {"Button_3", 30}, {"Button_4", 88}, {"Button_5", 178}}) {
        ++item;
        tap(button);
        Payload request =
            Payload(480).i32s(0, {kUserId, 2, 3}).i32s(28, {price, 100, item, kChannelId, 37, item, 0, 1});
        EXPECT_EQ(hall.take(kOrderRequest), request.text(60, "wx9e3a7c5d2b8e6a1f").text(400, "2036"));
        tell({58, 893});
        // The order comes after the refusal, so it must neither open the dialog nor reach Java.
        tell(kOrder, order(item));
        EXPECT_TRUE(showsText("获取订单失败,暂时不能支付!"));
        step(2);
        EXPECT_FALSE(shown<ChongZhiConfirmMiddleDlg>());
    }
    EXPECT_THAT(payments(), IsEmpty());
}

TEST_F(Shop, AsksAgainAfterALogonAndPaysForTheFirstMatchingAnswerOnly) {
    tap("Button_3");
    screenshot("hall_order");
    tell({45, 102});
    EXPECT_EQ(hall.count(kOrderRequest), 1u);
    tell({53, 102});
    EXPECT_EQ(hall.count(kOrderRequest), 2u);
    // Button_3 is the second pack, but this is the first order, so order(2) does not match. Nor
    // does order(1) count when cut to 371 of its 372 bytes.
    tell(kOrder, order(2));
    tell(kOrder, order(1).resize(371));
    EXPECT_THAT(payments(), IsEmpty());

    tell(kOrder, order(1));
    tell(kOrder, order(1));
    using namespace std::string_literals;
    const RecordingJava::Arguments payment{
        kInterface, "100001"s, "notify"s, "wx9e3a7c5d2b8e6a1f"s, ""s, 1, 30, "no-1"s, 100, "private"s, 0, "30"s};
    EXPECT_EQ(payments(), std::vector<RecordingJava::Arguments>{payment});
}

TEST_F(Shop, TheBackKeyAbandonsAnOrder) {
    tap("Button_3");
    pressBack();
    tell(kOrder, order(1));
    EXPECT_FALSE(shown<ZFModelLayer>());
    EXPECT_THAT(payments(), IsEmpty());
}

TEST_F(Shop, AResultGoesToTheNewestOrderAndOnlyAPaidOneIsRepeated) {
    orderSecondPack(1);
    endPayment(0);
    EXPECT_EQ(hall.take(kNotPaid),
              Payload(120).i32s(0, {kUserId, kInterface, 3, 1}).text(16, "no-1").i32(116, kChannelId));
    orderSecondPack(2);
    // The order is for interface 5, so a result for 6 is passed over. The next one goes to order
    // 2.
    endPayment(1, kInterface + 1);
    endPayment(1);
    EXPECT_EQ(hall.take(kPaid), report(2).i32s(144, {9, 1}));
    // The repeat falls between 119 and 132 seconds after the first report and comes once, without
    // the 9 and 1 at offset 144.
    wait(119);
    EXPECT_EQ(hall.count(kPaid), 0u);
    wait(13);
    EXPECT_THAT(hall.received(kPaid), ElementsAre(report(2)));

    tell({58, 561}, Payload(208).i32(0, kUserId).i32(24, 42));
    EXPECT_THAT(texts(), IsSupersetOf({"42", "购买成功"}));
}

TEST_F(Shop, APaymentMadeWhileTheConnectionIsDownIsReportedWhenItIsBack) {
    orderSecondPack(1);
    hall.setListening(false);
    hall.cut();
    step(1);
    endPayment(1);
    // Nothing can be delivered while the hall does not listen. The report follows within 21
    // seconds of its return, without the two values at 144.
    wait(20);
    hall.setListening(true);
    wait(21);
    EXPECT_THAT(hall.received(kPaid), ElementsAre(report(1)));
}

TEST_F(Shop, AReportThatFallsDueDuringALogoutDoesNotLogThePlayerOnAgain) {
    orderSecondPack(1);
    hall.cut();
    step(1);
    endPayment(1);
    arrive();
    step(8.3);  // Half a second before the hall's ten-second check.
    tap("set");
    // Clearing the log here makes the empty one at the end speak for the logout and the 0.9
    // seconds after it.
    hall.forgetPackets();
    tap("btn_set_exit");
    step(0.9);
    EXPECT_FALSE(hall.hasClient());
    EXPECT_THAT(hall.packets(), IsEmpty());
}

TEST_F(Shop, AnOrderStaysItsBuyersWhenSomebodyElseLogsIn) {
    orderSecondPack(1);
    tell({45, 267}, userRecord(200002));
    endPayment(1);
    EXPECT_EQ(hall.take(kPaid), report(1).i32s(144, {9, 1}));
    // The repeat is seen by 132 seconds when the buyer stays, so 140 without one show that it is
    // held back. It then follows within 11 seconds of the buyer's return.
    wait(140);
    EXPECT_EQ(hall.count(kPaid), 0u);
    tell({45, 267}, userRecord());
    wait(11);
    EXPECT_EQ(hall.take(kPaid), report(1));
}

}  // namespace
