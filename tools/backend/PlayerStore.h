#pragma once
// Every player the stand-in knows, kept in one JSON state file: per player its account (login
// name, salted password hash, token digests), the profile the client reads and the server-only
// records (cups, season, chest slots, claims). Not thread-safe: the backend serialises calls.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "JsonRead.h"

namespace standin {

// One stored player record, seen through its three parts.
struct Player {
    Json& record;
    std::string id;

    Json& account() { return record["account"]; }
    Json& profile() { return record["profile"]; }
    Json& server() { return record["server"]; }
};

class PlayerStore {
public:
    // Reads the state file; a missing file gives an empty state. A file that cannot be read or
    // parsed is an error and is left untouched. An empty path keeps the state in memory only.
    bool Open(const std::string& path, std::string* error);
    // Writes the whole state to its file (see StateFile); true at once without a file.
    bool Save(std::string* error) const;

    Json& Root() { return root_; }

    // The player with that id, account token, login name (lower case), e-mail (lower case) or
    // invitation code; nullptr when there is none.
    Json* FindById(std::string_view id);
    Json* FindByToken(std::string_view token);
    Json* FindByUsername(std::string_view username);
    Json* FindByEmail(std::string_view email);
    Json* FindByShareId(std::string_view code);
    // Every player, in id order.
    std::vector<Player> Players();

    // Adds a player record under a new id; returns it.
    Player Add(Json record);
    // A new token for the player; only its digest is kept (the newest few per player).
    std::string IssueToken(Player player);
    // The digest under which a device id is kept (salted with this state's own salt).
    std::string DeviceDigest(std::string_view deviceId);
    // A new guest login name ("guest_<n>") and a new invitation code, both unused so far.
    std::string NewGuestName();
    std::string NewShareId();

private:
    Json* FindWhere(const std::function<bool(const Json&)>& match);

    std::string path_;
    Json root_;
};

}  // namespace standin
