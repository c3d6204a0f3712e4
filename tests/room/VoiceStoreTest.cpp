/*
 * Feeds pieces of another player's voice message to the voice manager and reads back the file that
 * it builds. The constructor names the file through the Java answer, connects, and announces the
 * message with sub 322 before a test sends its pieces with sub 285.
 */
#include "engine/platform/Files.h"
#include "room/voice/VoiceInputSendNetManager.h"
#include "tests/support/SignedInTest.h"

using namespace engine;

namespace {

constexpr uint32_t kSender = 200003;
constexpr int kKey = 77;
constexpr int kIndex = 4;

/// Another player's message arriving over the voice service, with no table scene around it.
class VoiceStore : public SignedInTest {
public:
    VoiceStore() {
        java.answer("JniGetServerGameChatAduioFileSaveFileName", inbox);
        VoiceInputSendNetManager::GetInstance()->EnsureConnectFindServer();
        pump();
        voiceService.forgetPackets();
        fromService(322, about(32));
    }

    void fromService(uint16_t sub, const Payload& payload) {
        voiceService.send({155, sub}, payload);
        pump();
    }
    static Payload about(size_t size) { return Payload(size).i32s(0, {kSender, kKey, kIndex}); }
    static Payload piece(int offset, const std::string& data) {
        // The data starts at 32 and four bytes follow it, so "first " makes a payload of 42 bytes
        // with its length, 6, at 28.
        return about(36 + data.size()).i32(12, offset).i32(28, data.size()).text(32, data);
    }

    const std::string inbox = dataFile("inbox.amr");
};

TEST_F(VoiceStore, PiecesLandAtTheEndOfTheFileWhateverTheirOffsetSays) {
    files::write(inbox, "an older message");
    fromService(285, piece(0, "first "));
    fromService(285, piece(4000, "far "));
    fromService(285, piece(-6, "back "));
    fromService(285, piece(INT32_MIN, "lowest"));
    EXPECT_EQ(files::read(inbox), "first far back lowest");

    // Offset 0 starts the file over, as it did with the older message above, while the other
    // offsets append.
    fromService(285, piece(0, "again"));
    EXPECT_EQ(files::read(inbox), "again");
}

}  // namespace
