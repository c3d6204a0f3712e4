#include "localserver/hall/Portraits.h"

namespace localserver {

int portraitFor(const std::string& name) {
    for (int portrait = 1; portrait <= kPortraitCount; ++portrait) {
        if (name == std::to_string(portrait)) return portrait;
    }
    // Java's string hash: the desktop's Java side picks the same portrait, so a restart of this server keeps it.
    uint32_t hash = 0;
    for (const unsigned char character : name) hash = hash * 31 + character;
    return 1 + hash % kPortraitCount;
}

void givePortrait(User& user, int portrait, const Options& options) {
    user.headImageUrl = options.webUrl("/head/" + std::to_string(portrait) + ".png");
    user.sex = portrait % 2 == 1 ? User::kMale : User::kFemale;
}

}  // namespace localserver
