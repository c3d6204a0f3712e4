/*
 * Accepts positive masks, refuses negative ones; emptyAllowed decides for zero.
 */
#include "table/SMaJiangGameLayer.h"

bool SMaJiangGameLayer::CheckNotValidActionInt(int mask, bool emptyAllowed) {
    return mask > 0 || (mask == 0 && emptyAllowed);
}
