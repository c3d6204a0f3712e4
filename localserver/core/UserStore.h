#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace localserver {

struct User {
    static constexpr int kFemale = 0, kMale = 1;

    uint32_t id = 0;
    std::string password;  ///< Issued by this server. A computer player has none.
    std::string nickname;
    int sex = kMale;
    std::string headImageUrl;
    std::string address = "127.0.0.1";  ///< From where the user last logged on.
    int roomCards = 100;
    int promoterId = 0;
};

/// Everybody the server has seen since it started. Users are never removed, so references to them stay good.
class UserStore {
public:
    /// The user with that WeChat identity, device or other unique name; made, without a password, when new.
    /// The id has six digits and follows from the name, so that it is the same after a restart.
    User& findOrAdd(const std::string& identity);
    User* find(uint32_t id);
    /// Null unless the password is the one issued to that user.
    User* authenticate(uint32_t id, const std::string& password);
    /// When it is, take no more newcomers from the network.
    bool isFull() const;
    bool knows(const std::string& identity) const { return idsByIdentity_.contains(identity); }

private:
    std::map<uint32_t, User> users_;
    std::map<std::string, uint32_t> idsByIdentity_;
};

/// That many hexadecimal digits that nobody can foresee.
std::string randomSecret(size_t length);

}  // namespace localserver
