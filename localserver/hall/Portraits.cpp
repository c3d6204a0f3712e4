#include "localserver/hall/Portraits.h"

namespace localserver {

int portraitFor(const std::string& name) {
    for (int portrait = 1; portrait <= kPortraitCount; ++portrait) {
        if (name == std::to_string(portrait)) return portrait;
    }
    return 1 + std::hash<std::string>()(name) % kPortraitCount;
}

void givePortrait(User& user, int portrait, const Options& options) {
    user.headImageUrl = options.webUrl("/head/" + std::to_string(portrait) + ".png");
    user.sex = portrait % 2 == 1 ? User::kMale : User::kFemale;
}

}  // namespace localserver
