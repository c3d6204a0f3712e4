/*
 * Works out a turn's remaining time from its start and its length, afresh at each call, so no
 * counter has to be kept in step. start() sets the turn; after that the caller drives both the
 * knocking and the digits, and these read the same remaining time.
 */
#include "table/TurnCountdown.h"

#include <algorithm>

#include "app/BackGroundSoundUtils.h"
#include "app/VisibleRect.h"
#include "app/ZJHGLobalData.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kFirstWarning = 4;
constexpr int kLastWarning = 2;
constexpr int64_t kLargestShown = 99;

Sprite* addDigit(Node& parent, float offsetX) {
    Sprite* digit = parent.addChildAt(make<Sprite>(), VisibleRect::center() + Vec2{offsetX, -8});
    digit->setScale(0.8f);
    return digit;
}

std::string digitPicture(int digit) {
    return format("message/0%d.png", digit);
}

}  // namespace

TurnCountdown::TurnCountdown() : pLeftTimeTens(addDigit(*this, -10)), pLeftTimeUnits(addDigit(*this, 10)) {
    setVisible(false);
}

void TurnCountdown::start(int chair, int seconds) {
    nControlChair = chair;
    nTurnSeconds = seconds;
    nTurnStartSec = ZJHGLobalData::GetTickCountSec();
    bTurnWarned = false;
}

void TurnCountdown::clear() {
    nControlChair = kNoChair;
    nTurnSeconds = 0;
    nTurnStartSec = 0;
}

int64_t TurnCountdown::remaining() const {
    if (nControlChair == kNoChair) return 0;
    // An overdue turn stays at 0: with 15 s allowed and 18 s gone, -3 would name a picture that is
    // no digit.
    return std::max<int64_t>(0, nTurnSeconds - (ZJHGLobalData::GetTickCountSec() - nTurnStartSec));
}

void TurnCountdown::warnWhenLow() {
    // A turn without a time limit, or one never started, would knock once for the 0 s that it seems to have left.
    if (nTurnSeconds == 0 || bTurnWarned || remaining() > kFirstWarning) return;
    // A knock at 4 or 3 s leaves the flag clear, so the next call knocks again. One at 2 s or less
    // is the last until start() clears the flag.
    bTurnWarned = remaining() <= kLastWarning;
    BackGroundSoundUtils::GetInstance()->PlayEffect("music/majiang/dongdongdong.mp3");
}

void TurnCountdown::ShowCenterLeftTimeDigit(bool visible) {
    setVisible(visible);
    if (!visible) return;
    // There are only two digits, so 120 s left shows as 99, while 7 s shows as 0 and 7.
    const int seconds = static_cast<int>(std::min(remaining(), kLargestShown));
    pLeftTimeTens->setPicture(digitPicture(seconds / 10));
    pLeftTimeUnits->setPicture(digitPicture(seconds % 10));
}
