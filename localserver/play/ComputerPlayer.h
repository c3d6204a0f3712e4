#pragma once

#include "localserver/play/Hand.h"

namespace localserver {

/// The computer's answer to the hand's prompt. It looks only at that chair's tiles and at what lies open.
Move computerMove(const Hand& hand);

}  // namespace localserver
