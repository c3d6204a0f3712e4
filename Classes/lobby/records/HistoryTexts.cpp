/*
 * Turns record fields into the texts of the history screens.
 */
#include "lobby/records/HistoryTexts.h"

#include "engine/platform/Format.h"
#include "room/DialogParts.h"

std::string momentText(PlayMoment moment, const char* pattern) {
    const auto [date, time] = moment;
    // 20240309 splits into 2024, 3 and 9, and 93005 into 9, 30 and 5; a pattern must take six ints
    // in this order.
    return engine::format(pattern, date / 10000, date % 10000 / 100, date % 100, time / 10000, time % 10000 / 100,
                          time % 100);
}

std::string roomNumberText(const PastRoom& room) {
    return engine::format("房间号: %s", room.RoomNumber.str().c_str());
}

engine::Label* columnLabel(const std::string& text, float fontSize, engine::Color color) {
    constexpr float kColumnWidth = 146;
    constexpr float kSmallestScale = 0.7f;
    // Nicknames run to 17 characters, which would lie over the names in the next columns.
    auto* label = engine::make<engine::Label>(text, fontSize, color);
    // 146 / 0.7 is about 208: a name cut at that width still fits its column at the smallest
    // scale.
    label->setMaxWidth(kColumnWidth / kSmallestScale);
    return shrunkToFit(label, kColumnWidth);
}
