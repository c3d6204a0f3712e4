/*
 * Keeps the last action and judges by tick differences when it is due again.
 */
#include "table/NetBtnPostDataStruct.h"

bool NetBtnPostDataStruct::record(Kind kind, CMD_Command command, ByteView payload, uint32_t tick) {
    if (payload.size() > kMaxPayload) return false;
    kind_ = kind;
    command_ = command;
    payload_.assign(payload.begin(), payload.end());
    clickTick_ = sendTick_ = receiveTick_ = tick;
    return true;
}

bool NetBtnPostDataStruct::isDue(uint32_t tick) const {
    // Unsigned subtraction survives the wrap: sent at 4294967196 and now 5000 gives 5100, which is
    // over 5000.
    return isPending() && clickTick_ != 0 && receiveTick_ == clickTick_ && tick - sendTick_ > kResendAfterMs;
}
