#pragma once

// The voice (yuyin) service, main 155.
//
//     speaker            service            each listener
//     Announce       ->
//                    <-  Transfer_Start
//     Piece          ->
//                    <-  Piece_Ack          (again for each piece)
//     File_End       ->  Transfer_Start ->
//                        Piece ...      ->
//                    <-  Delivered, File_End ->

#include "net/Wire.h"

constexpr int32_t kMaxVoiceFileSize = 20480;
constexpr int32_t kMaxVoicePieceSize = 2048;

/// Which message a record is about.
struct VoiceMessageId {
    uint32_t sender = 0;
    int32_t key = 0;    ///< The sender's clock, in seconds, when it was announced.
    int32_t index = 0;  ///< The sender's count of messages.

    bool operator==(const VoiceMessageId&) const = default;
};
WIRE_SIZE(VoiceMessageId, 12);

struct CMD_MJ_Yuyin_Announce {
    static constexpr CMD_Command kCommand{155, 281};
    static constexpr int kMaxReceivers = 4;

    VoiceMessageId message;
    int32_t alwaysOne = 1;
    int32_t fileSize = 0;
    int32_t reserved[3]{};
    int32_t receiverCount = 0;
    uint32_t receivers[kMaxReceivers]{};
};
WIRE_SIZE(CMD_MJ_Yuyin_Announce, 52);
WIRE_OFFSET(CMD_MJ_Yuyin_Announce, fileSize, 16);
WIRE_OFFSET(CMD_MJ_Yuyin_Announce, receiverCount, 32);

/// To the speaker: send the file. To a listener: a file follows.
struct CMD_MJ_Yuyin_Transfer_Start {
    static constexpr CMD_Command kCommand{155, 322};

    VoiceMessageId message;
    int32_t reserved[5]{};
};
WIRE_SIZE(CMD_MJ_Yuyin_Transfer_Start, 32);

/// `length` bytes of the file follow, and then four zero bytes.
struct CMD_MJ_Yuyin_Piece {
    static constexpr CMD_Command kCommand{155, 285};

    VoiceMessageId message;
    int32_t offset = 0;
    int32_t reserved[3]{};
    int32_t length = 0;
};
WIRE_SIZE(CMD_MJ_Yuyin_Piece, 32);
WIRE_OFFSET(CMD_MJ_Yuyin_Piece, length, 28);

/// The whole payload of a `CMD_MJ_Yuyin_Piece`.
struct VoicePiece {
    static constexpr size_t kTrailerSize = 4;

    VoiceMessageId message;
    int32_t offset = 0;
    ByteView data;

    /// Nothing when the length is negative or promises more than came. `data` points into the payload.
    static std::optional<VoicePiece> read(ByteView payload) {
        PayloadReader reader(payload);
        const auto head = reader.read<CMD_MJ_Yuyin_Piece>();
        const VoicePiece piece{head.message, head.offset, reader.take(head.length)};
        reader.take(kTrailerSize);
        return reader.ok() ? std::optional(piece) : std::nullopt;
    }

    Bytes payload() const {
        const CMD_MJ_Yuyin_Piece head{.message = message, .offset = offset, .length = int32_t(data.size())};
        Bytes bytes(sizeof head + data.size() + kTrailerSize);
        std::ranges::copy(data, std::ranges::copy(bytesOf(head), bytes.begin()).out);
        return bytes;
    }
};

/// A piece has been taken: send the next.
struct CMD_MJ_Yuyin_Piece_Ack {
    static constexpr CMD_Command kCommand{155, 291};

    VoiceMessageId message;
    int32_t reserved12 = 0;
    int32_t offset = 0;
    int32_t length = 0;
    int32_t reserved24 = 0;
};
WIRE_SIZE(CMD_MJ_Yuyin_Piece_Ack, 28);
WIRE_OFFSET(CMD_MJ_Yuyin_Piece_Ack, offset, 16);

struct CMD_MJ_Yuyin_File_End {
    static constexpr CMD_Command kCommand{155, 289};

    VoiceMessageId message;
    int32_t alwaysOne = 1;
    int32_t reserved[3]{};
};
WIRE_SIZE(CMD_MJ_Yuyin_File_End, 28);

/// The speaker's message has reached the others.
struct CMD_MJ_Yuyin_Delivered {
    static constexpr CMD_Command kCommand{155, 344};

    VoiceMessageId message;
    int32_t reserved[4]{};
};
WIRE_SIZE(CMD_MJ_Yuyin_Delivered, 28);

/// A text for the player. A longer one goes on to the end of the payload.
struct CMD_MJ_Yuyin_Error {
    static constexpr CMD_Command kCommand{155, 311};

    int32_t reserved = 0;
    FixedText<52> text;
};
WIRE_SIZE(CMD_MJ_Yuyin_Error, 56);
