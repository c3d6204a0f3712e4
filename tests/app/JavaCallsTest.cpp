/*
 * Tests the calls from C++ to Java through a recording bridge that keeps names, arguments and
 * signatures. A wrong type or order would compile here and fail only on a device, so both are
 * compared in full.
 */
#include "app/JNIDataHelper.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Arguments = RecordingJava::Arguments;

namespace {

// tests/host/jni_check.sh makes the same calls on a real Java machine.
using JavaCalls = GameTest;

TEST_F(JavaCalls, APaymentPassesTwelveValuesAndKeepsItsKeyOutOfTheLog) {
    JNIDataHelper::Start_Addtion_Common_Pay_Method(
        {1, "user", "url", "app", "hush", 2, 3, "order", 4, "info", 5, "name", 6, 7});

    // The request has 14 values. The last two, 6 and 7, do not go to Java and show up only in the
    // log, while "hush" goes to Java and must stay out of the log.
    EXPECT_THAT(java.callsTo("JNIStartAddtionCommonPay_Android_Method"),
                ElementsAre(Arguments{1, "user", "url", "app", "hush", 2, 3, "order", 4, "info", 5, "name"}));
    EXPECT_EQ(java.calls().back().signature(),
              "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;IILjava/lang/String;"
              "ILjava/lang/String;ILjava/lang/String;)V");
    EXPECT_THAT(logText(), HasSubstr("purseType=6 subType=7"));
    EXPECT_THAT(logText(), testing::Not(HasSubstr("hush")));
}

TEST_F(JavaCalls, WithoutAJavaSideEveryAnswerIsEmpty) {
    engine::java::setBridge(nullptr);
    JNIDataHelper::SendWXLoginRequest("secret");
    EXPECT_EQ(JNIDataHelper::GetMyChannelID(), 0);
    EXPECT_EQ(JNIDataHelper::StartInputAudioRecord(), "");
}

}  // namespace
