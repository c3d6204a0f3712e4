/*
 * Tests the small helpers for files, texts, GBK conversion and card-game labels, mostly at the
 * edges of what they accept.
 */
#include "app/SDUtils.h"
#include "app/ServerText.h"
#include "app/TDInvFileUtils.h"
#include "app/unused/CardGameData.h"
#include "tests/support/GameTest.h"

using Buffer = TDInvFileUtils::Buffer;

namespace {

using ByteFiles = GameTest;

TEST_F(ByteFiles, ARangeIsReadWholeOrNotAtAll) {
    const std::string path = dataFile("voice");
    ASSERT_TRUE(TDInvFileUtils::saveFileBuf(Buffer{1, 2, 3, 4}, "voice"));
    EXPECT_EQ(TDInvFileUtils::ReadFullNameFfileBu2(path, 1, 3), (Buffer{2, 3, 4}));

    // The file has 4 bytes, so 1+4 ends one byte too far and 4+1 starts at the end. The last pair
    // would overflow if offset and size were simply added before the comparison.
    const std::pair<int64_t, int64_t> badRanges[] = {{1, 4}, {4, 1}, {-1, 2}, {0, 0}, {0, -1}, {INT64_MAX, INT64_MAX}};
    for (const auto& [offset, size] : badRanges) {
        EXPECT_EQ(TDInvFileUtils::ReadFullNameFfileBu2(path, offset, size), std::nullopt) << offset << "+" << size;
    }
    TDInvFileUtils::DeleteFile("voice");
    EXPECT_FALSE(TDInvFileUtils::IsFileExist(path));
    EXPECT_EQ(TDInvFileUtils::GetFileSize(path), 0);
    EXPECT_EQ(TDInvFileUtils::getFileBufByName("voice"), std::nullopt);
}

TEST_F(ByteFiles, PiecesStartTheFileOrGoToItsEnd) {
    const std::string path = dataFile("voice");
    TDInvFileUtils::saveFileBuf2(path, 0, Buffer(20, 9));
    // Offset 0 starts the file anew, so the 20 bytes from before are gone. A positive offset is
    // not a position: the piece for 10 lands directly behind the two bytes that exist, with no
    // gap.
    TDInvFileUtils::saveFileBuf2(path, 0, Buffer{1, 0});
    TDInvFileUtils::saveFileBuf2(path, 10, Buffer{3});
    EXPECT_FALSE(TDInvFileUtils::saveFileBuf2(path, -1, Buffer{4}));
    EXPECT_EQ(TDInvFileUtils::getFileBufByName("voice"), (Buffer{1, 0, 3}));
    EXPECT_FALSE(TDInvFileUtils::saveFileBuf2(dataFile("no/folder"), 0, Buffer{1}));
}

TEST(Texts, TrimsAndReplaces) {
    const auto trimmed = [](std::string text) { return SDUtils::trim(text); };
    EXPECT_EQ(trimmed("  two words  "), "two words");
    EXPECT_EQ(trimmed("   "), "");
    // Trimming stops at the tab, as only spaces are removed.
    EXPECT_EQ(trimmed(" \tx"), "\tx");

    const auto replaced = [](std::string text, const char* from, const char* to) {
        SDUtils::ReplaceAll(text, from, to);
        return text;
    };
    // Inserted text is not searched again, otherwise replacing "a" by "aa" would never end. An
    // empty search text changes nothing for the same reason.
    EXPECT_EQ(replaced("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(replaced("a--b-c", "-", ""), "abc");
    EXPECT_EQ(replaced("abc", "", "x"), "abc");
}

TEST(Texts, ConvertsGbkOnlyWhenItFits) {
    const char gbk[] = "\xC2\xE9\xBD\xAB";
    char text[7];
    // Two characters of three UTF-8 bytes each make 6, and the terminator needs a seventh. The
    // returned length leaves the terminator out; a buffer of 6, half a character or empty input
    // gives -1.
    EXPECT_EQ(gbk2utf8(text, gbk, 7), 6);
    EXPECT_STREQ(text, "麻将");
    EXPECT_EQ(gbk2utf8(text, gbk, 6), -1);
    EXPECT_EQ(gbk2utf8(text, "\xC2", 7), -1);
    EXPECT_EQ(gbk2utf8(text, "", 7), -1);
    EXPECT_EQ(gbk2utf8(text, nullptr, 7), -1);
}

TEST(CardGames, StakesTitlesAndTimes) {
    int64_t stake = CardGameData::GetStaticDanzhuMoney();
    for (const int expected : {200, 500, 1000, 2000, 5000, 10000}) {
        // Each answer is the input of the next round, so the loop walks the whole ladder of
        // stakes.
        EXPECT_EQ(stake = CardGameData::GetNextDuzhuMonyCost(static_cast<int>(stake)), expected);
    }
    EXPECT_EQ(CardGameData::GetDuzhuImageIconFile(100), "imges/gamehouse/game_chip01.png");
    EXPECT_EQ(CardGameData::GetDuzhuImageIconFile(101), "imges/gamehouse/game_chip_empty.png");
    EXPECT_EQ(CardGameData::GetLevelDesc(9'999), "一贫如洗");
    EXPECT_EQ(CardGameData::GetLevelDesc(100'000'000), "亿万名流");
    // 3,723,999 ms are 3723 s and a rest that is dropped: 1 h, 2 min and 3 s.
    EXPECT_EQ(CardGameData::FormatTickMinSecStr(3'723'999), "01:02:03");
    EXPECT_EQ(CardGameData::FormatTimeSecStr(-5), "00:00:00");
}

}  // namespace
