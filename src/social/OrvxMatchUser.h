#pragma once
// One player of a live match as a match server would describe it (no part of the client makes one).
#include <string>

namespace game {

class OrvxMatchUser {
public:
    OrvxMatchUser() = default;
    OrvxMatchUser(std::string userId, std::string metaData) : UserId(std::move(userId)), MetaData(std::move(metaData)) {}

    std::string UserId;
    std::string MetaData;
};

}  // namespace game
