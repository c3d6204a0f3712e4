/*
 * Gives each identity a six-digit id and each id a user, checks passwords and makes random
 * secrets.
 */
#include "localserver/core/UserStore.h"

#include <random>

namespace localserver {
namespace {

constexpr uint32_t kFirstId = 100000;
constexpr uint32_t kIdCount = 900000;
constexpr size_t kMaxUsers = 10000;

}  // namespace

User& UserStore::findOrAdd(const std::string& identity) {
    uint32_t& id = idsByIdentity_[identity];
    // The lookup above creates a missing entry as 0, which is below kFirstId and so marks a
    // newcomer.
    if (id == 0) {
        size_t slot = std::hash<std::string>()(identity);
        do {
            // A taken id moves on to the next slot: 899999 gives 999999, and 900000 wraps round to
            // 100000.
            id = kFirstId + slot++ % kIdCount;
        } while (users_.contains(id));
        users_[id].id = id;
    }
    return users_[id];
}

User* UserStore::find(uint32_t id) {
    const auto found = users_.find(id);
    return found == users_.end() ? nullptr : &found->second;
}

User* UserStore::authenticate(uint32_t id, const std::string& password) {
    User* user = find(id);
    // A user without a password must not match an empty one.
    return user && !password.empty() && password == user->password ? user : nullptr;
}

bool UserStore::isFull() const {
    return users_.size() >= kMaxUsers;
}

std::string randomSecret(size_t length) {
    std::random_device source;
    std::string secret;
    while (secret.size() < length) secret += "0123456789abcdef"[source() % 16];
    return secret;
}

}  // namespace localserver
