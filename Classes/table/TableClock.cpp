/*
 * Draws the local time as four one-digit labels around a colon. The labels start empty; the
 * half-second beat set up in the constructor fills them through RefreshRightTimeStr and flips the
 * colon, which so blinks once a second.
 */
#include "table/TableClock.h"

#include "engine/platform/Clock.h"

using namespace engine;

namespace {

constexpr int kDigitX[] = {1010, 1022, 1046, 1058};
constexpr int kColonX = 1034;
constexpr int kY = 685;
constexpr int kFontSize = 20;

}  // namespace

TableClock::TableClock()
    : pClockDigitLayer(addChild(make<Node>())), pClockColon(addChildAt(make<Label>(":", kFontSize), {kColonX, kY})) {
    for (size_t i = 0; i < digits_.size(); ++i) {
        digits_[i] = pClockDigitLayer->addChildAt(make<Label>("", kFontSize), {kDigitX[i], kY});
    }
    schedule("beat", 0.5, [this] { FD_ShakeingBleeing(); });
}

void TableClock::RefreshRightTimeStr() {
    const std::tm local = Clock::local();
    // Split into tens and units in the order of kDigitX, so that 09:05 gives 0, 9, 0, 5 and keeps
    // its leading zeros.
    const int values[] = {local.tm_hour / 10, local.tm_hour % 10, local.tm_min / 10, local.tm_min % 10};
    for (size_t i = 0; i < digits_.size(); ++i) digits_[i]->setText(std::to_string(values[i]));
}

void TableClock::FD_ShakeingBleeing() {
    RefreshRightTimeStr();
    pClockColon->setVisible(!pClockColon->isVisible());
}
