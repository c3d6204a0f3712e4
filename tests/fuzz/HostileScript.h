#pragma once

#include <variant>

#include "engine/scene/Geometry.h"
#include "net/Wire.h"

/// What the hostile server does to one screen, as the fuzzer's input spells it: the screen to start on, then steps.
///
/// The first byte picks the screen. Each step is a byte that picks its kind, and then:
///
///     Send     link u8, main u16, sub u16, size u16, payload   a packet on that link
///     Raw      link u8, size u16, bytes                        bytes as they are, headers and all
///     Wait     u8 n                                            the clock moves (n + 1) / 20 seconds
///     Tap      x u16, y u16                                    a touch anywhere on the screen
///     Press    u8 n                                            a touch on the n-th shown button, counted round
///     Drag     x u16, y u16, x u16, y u16
///     Back                                                     the back key
///     Cut      link u8                                         the server closes that link
///
/// Numbers are little-endian; larger ones are taken round. A step cut short by the end of the input is dropped.
struct HostileScript {
    enum class Screen : uint8_t {
        Login,
        Logon,
        LogonWait,
        Hall,
        HallReentry,
        CreateRoom,
        ReenterRoom,
        JoinRoom,
        Table,
        RestartVote,
        Records,
        Replay,
        kCount
    };
    /// The hall service on 9066, the room service and the voice service.
    enum class Link : uint8_t { Hall, Room, Voice, kCount };

    struct Send {
        Link link;
        CMD_Command command;
        Bytes payload;
    };
    struct Raw {
        Link link;
        Bytes bytes;
    };
    struct Wait {
        double seconds;
    };
    struct Tap {
        engine::Vec2 point;
    };
    struct Press {
        int button;
    };
    struct Drag {
        engine::Vec2 from, to;
    };
    struct Back {};
    struct Cut {
        Link link;
    };
    using Step = std::variant<Send, Raw, Wait, Tap, Press, Drag, Back, Cut>;

    static constexpr double kSecondsPerWait = 0.05;

    static HostileScript read(ByteView input);
    /// The bytes that `read` turns back into this script. Waits are rounded to whole twentieths of a second.
    Bytes write() const;

    Screen screen = Screen::Login;
    std::vector<Step> steps;
};
