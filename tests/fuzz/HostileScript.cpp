/*
 * Turns any bytes into a script for the hostile server, and a script back into bytes. `read` takes
 * the screen from the first byte and then lets `readStep` draw one step after another from a
 * `Reader`, which remembers a failed read until the loop asks. `write` visits each step with a
 * `StepWriter` that appends to one `Writer`. The step numbers stand in both `readStep` and
 * `StepWriter` and must agree, or saved inputs replay as other steps.
 */
#include "tests/fuzz/HostileScript.h"

#include <cmath>

namespace {

constexpr engine::Size kScreen{1280, 720};
constexpr int kLongestWait = 256;

class Reader {
public:
    explicit Reader(ByteView input) : rest_(input) {}

    bool atEnd() const { return rest_.empty(); }
    bool ok() const { return ok_; }

    // A read past the end empties the input as well as clearing `ok_`, so the loop in `read` is
    // bound to stop. The low byte comes first: 0x34 0x12 gives 0x1234.
    unsigned number(size_t width) {
        if (rest_.size() < width) {
            ok_ = false;
            rest_ = {};
            return 0;
        }
        unsigned value = 0;
        for (size_t i = 0; i < width; ++i) value |= unsigned(rest_[i]) << (8 * i);
        rest_ = rest_.subspan(width);
        return value;
    }
    unsigned u8() { return number(1); }
    unsigned u16() { return number(2); }

    // Unlike `number`, this takes what is left when too little remains and leaves `ok_` alone, so
    // a Send or Raw whose payload is cut short is kept with the shorter payload.
    Bytes bytes(size_t size) {
        size = std::min(size, rest_.size());
        Bytes taken(rest_.begin(), rest_.begin() + size);
        rest_ = rest_.subspan(size);
        return taken;
    }

    HostileScript::Link link() { return HostileScript::Link(u8() % unsigned(HostileScript::Link::kCount)); }
    engine::Vec2 point() {
        const unsigned x = u16() % unsigned(kScreen.width);
        return {x, u16() % unsigned(kScreen.height)};
    }

private:
    ByteView rest_;
    bool ok_ = true;
};

class Writer {
public:
    void number(unsigned value, size_t width) {
        for (size_t i = 0; i < width; ++i) bytes.push_back(uint8_t(value >> (8 * i)));
    }
    void u8(unsigned value) { number(value, 1); }
    void u16(unsigned value) { number(value, 2); }
    void point(engine::Vec2 point) {
        u16(unsigned(point.x));
        u16(unsigned(point.y));
    }
    void append(ByteView more) { bytes.insert(bytes.end(), more.begin(), more.end()); }

    Bytes bytes;
};

using Script = HostileScript;

Script::Step readStep(unsigned kind, Reader& in) {
    // Any byte picks a kind: with eight alternatives, 10 counts as 2, a Wait. A step added to the
    // variant needs its own case here, or `default` reads it as a Cut.
    switch (kind % std::variant_size_v<Script::Step>) {
        case 0: {
            const Script::Link link = in.link();
            const CMD_Command command{uint16_t(in.u16()), uint16_t(in.u16())};
            const size_t size = in.u16() % (kMaxPayloadSize + 1);
            return Script::Send{link, command, in.bytes(size)};
        }
        case 1: {
            const Script::Link link = in.link();
            return Script::Raw{link, in.bytes(in.u16())};
        }
        case 2: return Script::Wait{(in.u8() + 1) * Script::kSecondsPerWait};
        case 3: return Script::Tap{in.point()};
        case 4: return Script::Press{int(in.u8())};
        case 5: {
            const engine::Vec2 from = in.point();
            return Script::Drag{from, in.point()};
        }
        case 6: return Script::Back{};
        default: return Script::Cut{in.link()};
    }
}

struct StepWriter {
    void operator()(const Script::Send& send) {
        out.u8(0);
        out.u8(unsigned(send.link));
        out.u16(send.command.main);
        out.u16(send.command.sub);
        out.u16(unsigned(send.payload.size()));
        out.append(send.payload);
    }
    void operator()(const Script::Raw& raw) {
        out.u8(1);
        out.u8(unsigned(raw.link));
        out.u16(unsigned(raw.bytes.size()));
        out.append(raw.bytes);
    }
    void operator()(const Script::Wait& wait) {
        // Longer waits become several.
        for (int left = int(std::lround(wait.seconds / Script::kSecondsPerWait)); left > 0; left -= kLongestWait) {
            out.u8(2);
            out.u8(unsigned(std::min(left, kLongestWait) - 1));
        }
    }
    void operator()(const Script::Tap& tap) {
        out.u8(3);
        out.point(tap.point);
    }
    void operator()(const Script::Press& press) {
        out.u8(4);
        out.u8(unsigned(press.button));
    }
    void operator()(const Script::Drag& drag) {
        out.u8(5);
        out.point(drag.from);
        out.point(drag.to);
    }
    void operator()(const Script::Back&) { out.u8(6); }
    void operator()(const Script::Cut& cut) {
        out.u8(7);
        out.u8(unsigned(cut.link));
    }

    Writer& out;
};

}  // namespace

HostileScript HostileScript::read(ByteView input) {
    Reader in(input);
    HostileScript script;
    script.screen = Screen(in.u8() % unsigned(Screen::kCount));
    while (!in.atEnd()) {
        Step step = readStep(in.u8(), in);
        // Checked before the step is stored, since a failed read put zeros in place of the missing
        // numbers.
        if (!in.ok()) break;
        script.steps.push_back(std::move(step));
    }
    return script;
}

Bytes HostileScript::write() const {
    Writer out;
    out.u8(unsigned(screen));
    for (const Step& step : steps) std::visit(StepWriter{out}, step);
    return out.bytes;
}
