/*
 * Keeps the whole state as one JSON tree in memory: lookups, new records, tokens and name counters
 * all work on that tree, and nothing reaches the disk until Save writes it out. Open has to come
 * first, since it gives the tree the members the other methods read. Lookups other than by id walk
 * the users through one shared scan. They return pointers into the tree, so a change made through
 * a result is a change to the state.
 */
#include "PlayerStore.h"

#include <utility>

#include "Crypto.h"
#include "StateFile.h"

namespace standin {
namespace {

constexpr int kStateVersion = 1;
constexpr size_t kTokensKept = 8;

Json EmptyState() {
    return Json{{"version", kStateVersion}, {"nextGuest", 1}, {"users", Json::object()}, {"abTests", Json::object()}};
}

}  // namespace

// After a false return the path is set but the tree is the empty state, so a Save at that point
// would replace the file's content.
bool PlayerStore::Open(const std::string& path, std::string* error) {
    path_ = path;
    root_ = EmptyState();
    if (!path.empty()) {
        std::string text;
        if (!StateFile::Read(path, text, error)) return false;
        if (!text.empty()) {
            // With exceptions off, malformed text parses to a discarded value, which is not an
            // object, so it is refused by the same test as a wrong shape.
            Json parsed = Json::parse(text, nullptr, false);
            if (!parsed.is_object() || !parsed["users"].is_object()) {
                if (error) *error = path + " is not a stand-in state file; it was left as it is";
                return false;
            }
            root_ = std::move(parsed);
        }
    }
    // A loaded file replaces the empty state whole, so members it lacks are filled in here.
    if (!root_["abTests"].is_object()) root_["abTests"] = Json::object();
    // The salt is made once and then kept: a different salt would give every device a new digest
    // and stored ones would no longer match.
    if (Str(root_, "deviceSalt").empty()) root_["deviceSalt"] = crypto::RandomHex(16);
    return true;
}

bool PlayerStore::Save(std::string* error) const {
    if (path_.empty()) return true;
    return StateFile::Write(path_, root_.dump(1), error);
}

Json* PlayerStore::FindById(std::string_view id) {
    Json& users = root_["users"];
    auto it = users.find(id);
    return it == users.end() ? nullptr : &*it;
}

Json* PlayerStore::FindWhere(const std::function<bool(const Json&)>& match) {
    for (auto& entry : root_["users"].items())
        if (match(entry.value())) return &entry.value();
    return nullptr;
}

Json* PlayerStore::FindByToken(std::string_view token) {
    if (token.empty()) return nullptr;
    std::string digest = crypto::Sha256Hex(token);
    return FindWhere([&](const Json& user) {
        for (const Json& stored : Arr(Obj(user, "account"), "tokens"))
            if (stored.is_string() && crypto::SameText(stored.get_ref<const std::string&>(), digest)) return true;
        return false;
    });
}

Json* PlayerStore::FindByUsername(std::string_view username) {
    // A record without a username reads as "", so an empty search would match it.
    if (username.empty()) return nullptr;
    return FindWhere([&](const Json& user) { return Str(Obj(user, "account"), "username") == username; });
}

Json* PlayerStore::FindByEmail(std::string_view email) {
    if (email.empty()) return nullptr;
    return FindWhere([&](const Json& user) { return Str(Obj(user, "account"), "email") == email; });
}

Json* PlayerStore::FindByShareId(std::string_view code) {
    // New profiles start with an empty "shareIdV2", which an empty code would match.
    if (code.empty()) return nullptr;
    return FindWhere([&](const Json& user) { return Str(Obj(user, "profile"), "shareIdV2") == code; });
}

std::vector<Player> PlayerStore::Players() {
    std::vector<Player> out;
    for (auto& [id, user] : root_["users"].items()) out.push_back(Player{user, id});
    return out;
}

Player PlayerStore::Add(Json record) {
    std::string id;
    // Drawn again while taken, because the assignment below would overwrite the player already
    // under that id.
    do id = crypto::RandomHex(12);
    while (FindById(id));
    Json& stored = root_["users"][id] = std::move(record);
    return Player{stored, id};
}

std::string PlayerStore::IssueToken(Player player) {
    std::string token = crypto::RandomHex(32);
    Json& tokens = player.account()["tokens"];
    if (!tokens.is_array()) tokens = Json::array();
    // The newest digest goes last and the oldest leave from the front, so a ninth token ends the
    // first one.
    tokens.push_back(crypto::Sha256Hex(token));
    while (tokens.size() > kTokensKept) tokens.erase(tokens.begin());
    return token;
}

std::string PlayerStore::DeviceDigest(std::string_view deviceId) {
    if (deviceId.empty()) return "";
    return crypto::Sha256Hex(Str(root_, "deviceSalt") + ":" + std::string(deviceId));
}

std::string PlayerStore::NewGuestName() {
    for (;;) {
        int64_t n = Int(root_, "nextGuest", 1);
        // The counter moves before the name is tested, so a taken name is passed over: with 7
        // stored and guest_7 in use, guest_8 is returned and 9 stays stored.
        root_["nextGuest"] = n + 1;
        std::string name = "guest_" + std::to_string(n);
        if (!FindByUsername(name)) return name;
    }
}

std::string PlayerStore::NewShareId() {
    static const char* alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    for (;;) {
        std::string hex = crypto::RandomHex(6), code;
        // Two hex digits pick one of 32 characters: "2a" is 42, 42 % 32 is 10, which gives 'L'. As
        // 256 is a multiple of 32, no character is favoured.
        for (size_t i = 0; i < 6; ++i) code.push_back(alphabet[std::stoi(hex.substr(i * 2, 2), nullptr, 16) % 32]);
        if (!FindByShareId(code)) return code;
    }
}

}  // namespace standin
