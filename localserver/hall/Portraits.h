#pragma once

#include "localserver/core/Options.h"
#include "localserver/core/UserStore.h"

namespace localserver {

/// The pictures "server/head_1.png" and so on. The odd ones show men, the even ones women.
constexpr int kPortraitCount = 8;

/// The portrait of "/head/NAME.png": the one with that number, or else one that follows from the name.
int portraitFor(const std::string& name);
/// Sets the user's head image, and the sex that goes with it.
void givePortrait(User& user, int portrait, const Options& options);

}  // namespace localserver
