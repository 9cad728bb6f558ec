#pragma once
// The authored template of a new account's profile: the Trainer hero, the default deck's five
// units at level 1 in three decks, starting coins and gems, the default stickers and no display
// name (the client asks for one).
#include <cstdint>
#include <string>

#include "JsonRead.h"

namespace standin {

struct NewAccountFacts {
    std::string userId;
    std::string username;
    std::string deviceDigest;  // the device id is never kept in the clear
    std::string apkType;       // store market of the build ("Myket")
    std::string version;       // application version text ("1.3")
    int64_t now = 0;           // unix seconds
    int playCount = 0;         // 0 takes a first-time player's tutorial path; 1 the menu path
};

inline constexpr int kStartCoins = 1000;
inline constexpr int kStartGems = 50;

// The profile object of a new account, in the form "getUserProfile" answers it.
Json NewProfile(const NewAccountFacts& facts);

}  // namespace standin
